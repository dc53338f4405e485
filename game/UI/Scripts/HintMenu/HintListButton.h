#pragma once
// HintListButton: one deduction's entry in the hint book: its title, in the deduction's own
// colours when entered and pressed. With the pointer driving the menus the entry does not light up
// under the finger; the book's selection shows instead.
#include "engine/data/Fields.h"
#include "game/InputSystemPlus/UI/Buttons/ChangeColorTextButton.h"

namespace game {

class DeductionSO;
class LocalizableTMPText;

class HintListButton : public ChangeColorTextButton {
public:
    const DeductionSO* deductionSO = nullptr;
    LocalizableTMPText* nameLabel = nullptr;

    static void Describe(engine::Fields<HintListButton>& f);

    /// Shows the deduction's title and takes its colours.
    void Setup();
    /// The state button's pointer exit, whatever drives the menus.
    void ForcePointerExit();
    /// Whether the entry shows its entered colour now.
    bool ShowsEnteredColor() const;

    void OnPointerEntered() override;
    void OnPointerExited() override;
    ButtonState ChangeState(ButtonState state) override;
};

}  // namespace game
