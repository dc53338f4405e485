/*
 * Finds the two subtitle typewriters through the menu service and drives them as a pair. The
 * object holds plain pointers, so its copies work on the same labels. A missing label is skipped,
 * and without a menu service the calls change nothing on screen.
 */
#include "game/Videos/VideoSubtitles.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextAnimator.h"
#include "game/Localization/LocalizationService.h"
#include "game/UI/Scripts/MenuService.h"

namespace game {

namespace {

engine::TextAnimator* TypewriterOf(engine::RichText* label) {
    return label ? label->GetComponent<engine::TextAnimator>() : nullptr;
}

void Type(engine::TextAnimator* label, const std::string& text) {
    if (label) label->ShowText(text);
}

}  // namespace

VideoSubtitles VideoSubtitles::FromMenuService() {
    VideoSubtitles labels;
    if (!MenuService::Instance) return labels;
    labels.text = TypewriterOf(MenuService::Instance->videoSubtitles);
    labels.outline = TypewriterOf(MenuService::Instance->videoSubtitlesOutline);
    return labels;
}

// Climbs from `text` alone, so without that label the panel stays as it is even when `outline` is
// there.
void VideoSubtitles::ShowPanel(bool shown) const {
    engine::Transform* label = text ? text->transform() : nullptr;
    engine::Transform* holder = label ? label->parent() : nullptr;
    engine::Transform* panel = holder ? holder->parent() : nullptr;
    if (panel) panel->gameObject()->SetActive(shown);
}

void VideoSubtitles::Show(const std::string& shown) const {
    Type(text, shown);
    Type(outline, shown);
}

void VideoSubtitles::Clear() const {
    for (engine::TextAnimator* label : {text, outline}) {
        if (!label) continue;
        // Typing is stopped before the text is emptied, or a line still running could write into
        // the blank label.
        label->StopShowingText();
        if (auto* rich = label->GetComponent<engine::RichText>()) rich->setText("");
    }
}

void VideoSubtitles::ShowKey(const std::string& key) const {
    // A key with no localised text replaces the previous line with an empty one.
    Show(LocalizationService::GetLocalisedText(key).value_or(""));
}

}  // namespace game
