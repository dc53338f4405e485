#pragma once
// SuspectNameVerticalList: one character slot of the suspect page, a two-button list whose
// buttons are name slots: 0 the first name, 1 the last name. A slot that is open (enabled) has
// the input; pressing a name opens the shared word picker beside it for first or last names, and
// the chosen word is written into the character's record at once. Both names right gives the
// character's full-name word (silently), marks both slots complete, plays the tick and the
// stars and closes the slot, raising OnCompleteName; both filled but wrong flashes them red,
// plays the cross and, in story mode, marks each name right or wrong. A word name the catalogue
// lacks counts as an empty slot. Decline, Start or a sideways move closes the slot; closing
// gives the focus back to the page.
#include "engine/core/Event.h"
#include "engine/data/Fields.h"
#include "game/InputSystemPlus/UI/Menus/VerticalListMenu.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace game {

class DeductionWordButton;
class DeductionWordPopupMenu;
class DialogueCharacter;
class InventoryItem;
class InvestigateStarEffect;
class SuspectFilledAnimation;

class SuspectNameVerticalList : public VerticalListMenu {
public:
    static constexpr const char* kCrocodile = "Velt2_CharCroc";

    DeductionWordPopupMenu* wordSelectMenu = nullptr;
    const DialogueCharacter* dialogueCharacter = nullptr;
    engine::Image* portrait = nullptr;
    engine::GameObject* questionMark = nullptr;
    /// Raised when a sideways move closed the slot; true when the move went right.
    engine::Event<bool> OnCloseByMove;
    /// Raised once each time a character is named right.
    static engine::Event<> OnCompleteName;
    SuspectFilledAnimation* tickAnimator = nullptr;
    SuspectFilledAnimation* crossAnimator = nullptr;
    InvestigateStarEffect* stars = nullptr;

    static void Describe(engine::Fields<SuspectNameVerticalList>& f);

    void Setup(DeductionWordPopupMenu* popUpMenu, const DialogueCharacter* character);
    void WordSelected(const InventoryItem* word);
    void CloseMenu(bool useSound = true);
    /// Kept for scene events; nothing is drawn for it.
    void SetSelectImage(bool /*on*/) {}

    void OnEnable() override;
    void OnDisable() override;
    bool EnableInput() override;
    void DisableInput() override;
    void StartDown() override;
    void DeclineDown() override;
    void UpdatePosition(glm::ivec2 position) override;
    void EnteredButtonFromMouse() override;
    void ButtonPressed(BaseButton* button) override;

    /// The name slot of that row (0 first, 1 last), or none.
    DeductionWordButton* NameButton(int row) const;
    int CurrentWordIndex() const { return _currentWordIndex; }

private:
    void ShowFace(bool met);
    void ShowNames();
    void EarlyMove();
    void CompleteName();
    void ShowWrongName();
    void PlacePickerBeside(const BaseButton& button) const;
    void ExitBothButtons();

    int _currentWordIndex = 0;
};

}  // namespace game
