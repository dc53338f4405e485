#pragma once
// DialogueOptionButton: one row of an option list. Setup gives it the option's text (its
// translation, else the text of the file), the speaker's colour and its darker shade, and
// whether it ends the conversation; Decline presses the end option of a list (key path).
// Setup with a clue word serves the word picker. A tap counts only while the pointer is over the button and the button is interactable.
#include <string>

#include "engine/core/Color.h"
#include "engine/data/Fields.h"
#include "engine/tween/Tween.h"
#include "game/Dialogue/DialogueSectionEndOption.h"
#include "game/Gameplay/PlayerSystems/Deductions/DeductionSO.h"
#include "game/InputSystemPlus/UI/Buttons/BaseButton.h"

namespace engine {
class CanvasGroup;
class RichText;
}  // namespace engine

namespace game {

class InventoryItem;

class DialogueOptionButton : public BaseButton {
public:
    static constexpr engine::Color textBlack{30 / 255.0f, 30 / 255.0f, 30 / 255.0f, 1.0f};
    static constexpr engine::Color textWhite{241 / 255.0f, 241 / 255.0f, 241 / 255.0f, 1.0f};

    engine::RichText* text = nullptr;
    engine::CanvasGroup* canvasGroup = nullptr;
    engine::Color color = engine::Color::White();
    engine::Color darkColor = engine::Color::White();
    /// The clue word shown, when the button serves the word picker.
    const InventoryItem* word = nullptr;

    static void Describe(engine::Fields<DialogueOptionButton>& f);

    virtual void Setup(const DialogueSectionEndOption& option, const engine::Color& light, const engine::Color& dark);
    /// Shows a clue word in the form `alternativeWordType` (its base form in English).
    virtual void Setup(const InventoryItem* item, DeductionSO::AlternativeWordType alternativeWordType);
    /// Opaque and interactable, at x 0: ready to be set up.
    void MakeAvailable();
    void SetInteractable(bool interactable);
    bool IsInteractable() const;
    bool IsEnd() const { return _isEnd; }

    void Mouse0Down() override;
    void Mouse0Up() override;
    void DeclineDown() override;
    void DeclineUp() override;

protected:
    bool _isEnd = false;
    engine::Tween _enterTween;

private:
    static std::string OptionText(const DialogueSectionEndOption& option);
    bool CountsPointer() const;
};

}  // namespace game
