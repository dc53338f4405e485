#pragma once
// DifficultyModeMenu: the story-mode choice of a new game, two cards in one row (column 0 plays
// with story mode off, column 1 with it on, preselected). It pops in over the hidden main menu
// (the cards grow from a quarter with a bounce, then fade in) and takes input only once shown.
// Picking a card stores the choice in the settings in memory, darkens the screen, shrinks away
// and then loads the new game's preset save, raising OnNewGameLoaded. All of it on real time.
#include "engine/core/Event.h"
#include "engine/tween/Sequence.h"
#include "game/InputSystemPlus/UI/Menus/HorizontalListMenu.h"

namespace engine {
class CanvasGroup;
}

namespace game {

class DifficultyModeMenu : public HorizontalListMenu {
public:
    static constexpr const char* kNewGamePreset = "gameStart";

    engine::GameObject* mainMenu = nullptr;
    engine::GameObject* bottomStuff = nullptr;
    /// Hidden while the choice shows; may be empty.
    engine::GameObject* gameLogo = nullptr;
    engine::CanvasGroup* canvasGroup = nullptr;

    /// Raised right after the new game's preset save was asked to load.
    static engine::Event<> OnNewGameLoaded;

    static void Describe(engine::Fields<DifficultyModeMenu>& f);

    void UpdatePosition(glm::ivec2 position) override;
    void TurnOn() override;
    void TurnOff() override;
    void EnteredButtonFromMouse() override;
    void ButtonPressed(BaseButton* button) override;

private:
    engine::Transform* Cards() const;
    void FinishTurningOn();
    void StartNewGame();

    engine::Sequence _turnSequence;
};

}  // namespace game
