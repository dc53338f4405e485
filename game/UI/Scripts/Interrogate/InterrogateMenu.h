#pragma once
// InterrogateMenu: the question pictures of one character, opened from the interrogate dot
// without pausing the game. Choosing a question marks it asked, closes the menu for the length of
// its conversation and plays it; the menu service reopens the menu when that conversation ends.
//
// From the moment a question is chosen until the menu shows again, further questions and closing
// are ignored: otherwise a second tap during the closing animation could mark a question asked
// whose conversation never plays, or close the menu for good while the menu service still waits
// to reopen it after the next, unrelated conversation.
//
// The store of asked questions (question-set asset name -> one flag per button) lives for the
// whole run and is replaced when a save is applied. A set's entry is made with six false flags at
// its first use; a saved list shorter than that reads its missing flags as false.
#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/data/Fields.h"
#include "engine/tween/Sequence.h"
#include "game/InputSystemPlus/UI/Menus/GridListMenu.h"

namespace game {

class InterrogateButton;
class InterrogateSO;

class InterrogateMenu : public GridListMenu {
public:
    using Store = engine::OrderedMap<std::string, std::vector<bool>>;
    static constexpr int kQuestionSlots = 6;

    std::vector<InterrogateButton*> buttons;
    BaseButton* closePromptButton = nullptr;

    static void Describe(engine::Fields<InterrogateMenu>& f);

    void Setup(const InterrogateSO& set);
    void ReOpenMenu();
    /// Narrows the menu away; `hiding`: it closes only for the length of a conversation.
    engine::Sequence CloseMenu(bool hiding);
    /// Closes the menu until the next conversation has ended.
    engine::Sequence HideMenu();
    void CloseMenuButton(BaseButton* button);
    void UpdateSave(int index);

    static Store Save();
    static void Load(const Store& saved);
    /// Whether question `index` of the set was asked.
    static bool WasAsked(const std::string& setName, int index);

    void OnEnable() override;
    void OnDisable() override;
    void UpdatePosition(glm::ivec2 position) override;
    void EnteredButtonFromMouse() override;
    void ButtonPressed(BaseButton* button) override;
    void StartDown() override;
    void DeclineDown() override;

    const InterrogateSO* currentSO() const { return _currentSO; }
    /// A chosen question is on its way: input waits for the menu to show again.
    bool IsQuestionUnderway() const { return _questionUnderway; }

private:
    /// The set's flags, made or padded to one per slot.
    static std::vector<bool>& FlagsOf(const std::string& setName);
    int PositionOf(const BaseButton* button) const;
    void OpenFully();
    void AskQuestion(const InterrogateButton& button);

    static Store _interrogationSaves;

    const InterrogateSO* _currentSO = nullptr;
    engine::Sequence _animateSequence;
    bool _questionUnderway = false;
};

}  // namespace game
