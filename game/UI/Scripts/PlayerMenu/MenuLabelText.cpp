/*
 * Applies one key or one alpha to whichever of the three titles are set. Both go through
 * ForEachTitle, which skips the unset ones, so a label may use fewer than three.
 */
#include "game/UI/Scripts/PlayerMenu/MenuLabelText.h"

#include "engine/data/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/Localization/LocalizableTMPText.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(MenuLabelText)

void MenuLabelText::Describe(engine::Fields<MenuLabelText>& f) {
    f("title1", &MenuLabelText::title1);
    f("title2", &MenuLabelText::title2);
    f("title3", &MenuLabelText::title3);
}

template <class Visit>
void MenuLabelText::ForEachTitle(const Visit& visit) const {
    for (LocalizableTMPText* title : {title1, title2, title3})
        if (title) visit(*title);
}

void MenuLabelText::SetKey(const std::string& key) {
    ForEachTitle([&key](LocalizableTMPText& title) { title.setKey(key); });
}

void MenuLabelText::SetAlpha(float alpha) const {
    ForEachTitle([alpha](LocalizableTMPText& title) {
        // The colour is read back from each title, so titles of different colours keep their own.
        engine::Color color = title.color();
        color.a = alpha;
        title.setColor(color);
    });
}

void MenuLabelText::Fade(float time, float start, float end) {
    // Done at once, so that a title still opaque does not show until the sequence first writes its
    // alpha.
    if (start == 0.0f) SetAlpha(0.0f);
    // Two running fades would both write the same alpha.
    _fadeSequence.Kill();
    _fadeSequence = engine::Tweens::CreateSequence();
    _fadeSequence.SetUnscaled().SetLink(this).Append(
        engine::Tweens::Value(start, end, time, [this](float alpha) { SetAlpha(alpha); }));
}

void MenuLabelText::OnDisable() { _fadeSequence.Kill(); }

}  // namespace game
