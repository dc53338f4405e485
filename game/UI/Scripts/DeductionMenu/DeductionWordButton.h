#pragma once
// DeductionWordButton: the word slot of one blank of a deduction sentence, and of the name slots
// of the suspect page. It takes its body colours from its word class, shows the placed word in the
// form its blank asks for (popping in), a stroke under the word once the sentence is judged
// (green: right, red stripes: wrong; hidden while story mode is off), and the completion colours
// once the deduction is solved, after which it only answers Disabled.
#include <string>

#include "engine/core/Color.h"
#include "engine/data/Fields.h"
#include "engine/tween/Sequence.h"
#include "game/Gameplay/PlayerSystems/Deductions/DeductionSO.h"
#include "game/Gameplay/PlayerSystems/Inventory/InventoryItem.h"
#include "game/InputSystemPlus/UI/Buttons/ChangeColorTextButton.h"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

namespace game {

class DeductionWordButton : public ChangeColorTextButton {
public:
    enum class ResultType { Hidden = 0, Incorrect = 1, Correct = 2 };

    static constexpr engine::Color RedColor{222 / 255.0f, 71 / 255.0f, 86 / 255.0f, 1.0f};
    static constexpr engine::Color GreenColor{124 / 255.0f, 169 / 255.0f, 42 / 255.0f, 1.0f};

    const InventoryItem* currentWord = nullptr;
    engine::Color completeColor = engine::Color::White();
    engine::Color labelCompleteColor = engine::Color::White();
    engine::CanvasGroup* labelCanvasGroup = nullptr;
    engine::Image* strokeImage = nullptr;
    std::string strokeSprite;         // right
    std::string stripeyStrokeSprite;  // wrong

    static void Describe(engine::Fields<DeductionWordButton>& f);

    void SetupColor(InventoryItem::WordType wordType);
    /// None clears the slot. Outside English the word shows in the form `alternativeWord`.
    void SetWord(const InventoryItem* word, bool animate = true,
                 DeductionSO::AlternativeWordType alternativeWord = DeductionSO::AlternativeWordType::None);
    void SetComplete(bool instant = false);
    void SetIncomplete(bool instant = false);
    void SetStrokeColor(ResultType result);
    bool IsCompleted() const { return _completed; }
    ResultType ShownResult() const { return _shownResult; }

    ButtonState ChangeState(ButtonState state) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void BlendBody(const engine::Color& target, bool instant);
    void ShowLabelFully();

    bool _completed = false;
    engine::Sequence _setSequence;
    ResultType _shownResult = ResultType::Hidden;
};

}  // namespace game
