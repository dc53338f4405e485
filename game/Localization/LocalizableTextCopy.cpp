/*
 * Follows another label's localisation event while enabled and copies the text that label then
 * shows. Enabling copies nothing by itself; the next event does.
 */
#include "game/Localization/LocalizableTextCopy.h"

#include "engine/data/TypeRegistry.h"

namespace game {

void LocalizableTextCopy::CopyText() {
    if (!copyText || !label) return;
    // Takes the finished text, with placeholders already expanded, so no second lookup is made.
    if (engine::RichText* source = copyText->GetText()) label->setText(source->text());
}

void LocalizableTextCopy::OnEnable() {
    if (copyText) copyText->OnLocalizedText.Add(this, &LocalizableTextCopy::CopyText);
}

void LocalizableTextCopy::OnDisable() {
    if (copyText) copyText->OnLocalizedText.Remove(this, &LocalizableTextCopy::CopyText);
}

void LocalizableTextCopy::Describe(engine::Fields<LocalizableTextCopy>& f) {
    f("copyText", &LocalizableTextCopy::copyText);
    f("label", &LocalizableTextCopy::label);
}

CASEBOOK_REGISTER_COMPONENT(LocalizableTextCopy)

}  // namespace game
