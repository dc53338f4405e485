/*
 * Runs the base tab's handling first in each override, then recolours the icon, with one shared
 * tween handle so that a new blend takes over from the last.
 */
#include "game/UI/Scripts/PlayerMenu/Journal/JournalTopBarButton.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"
#include "game/InputSystemPlus/UI/Buttons/ColorBlend.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(JournalTopBarButton)

void JournalTopBarButton::Describe(engine::Fields<JournalTopBarButton>& f) {
    f.Inherit<TopBarButton>();
    f("selectedIconColor", &JournalTopBarButton::selectedIconColor);
    f("unselectedIconColor", &JournalTopBarButton::unselectedIconColor);
    f("icon", &JournalTopBarButton::icon);
    f("exclaimation", &JournalTopBarButton::exclaimation);
}

void JournalTopBarButton::Chosen() {
    TopBarButton::Chosen();
    BlendIconTo(selectedIconColor);
}

void JournalTopBarButton::Unchosen() {
    TopBarButton::Unchosen();
    BlendIconTo(unselectedIconColor);
}

void JournalTopBarButton::OnDisable() {
    TopBarButton::OnDisable();
    // Stopped before the colour is set, so a running blend can't write over the resting colour
    // afterwards.
    _iconColorTween.Kill();
    if (icon) icon->setColor(unselectedIconColor);
}

void JournalTopBarButton::BlendIconTo(const engine::Color& target) {
    if (!icon) return;
    // Finishing the old blend first puts the icon on its end colour: a tab left 0.1 s after being
    // chosen blends from the full selected colour, not from a mix.
    _iconColorTween.Complete();
    _iconColorTween = BlendColor(*icon, target, kIconBlendSeconds).SetUnscaled().SetEase(engine::Ease::Linear).SetLink(this);
}

void JournalTopBarButton::SetExclaimationShown(bool shown) const {
    if (exclaimation) exclaimation->gameObject()->SetActive(shown);
}

}  // namespace game
