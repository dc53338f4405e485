/*
 * Reveals a label's characters against a clock. StartShowingText resets the count and the times,
 * Update adds each frame's time to elapsed_, passes the characters that are due and gives the
 * label the new count. Finish, reached from Update or SkipTypewriter, lifts the limit and raises
 * onTextShowed.
 */
#include "engine/ui/TextAnimator.h"

#include "engine/core/Time.h"
#include "engine/data/TypeRegistry.h"
#include "engine/ui/RichText.h"

namespace engine {

CASEBOOK_REGISTER_COMPONENT(TextAnimator)

void TextAnimator::Describe(Fields<TextAnimator>& f) {
    f("waitForNormalChars", &TextAnimator::waitForNormalChars);
    f("waitLong", &TextAnimator::waitLong);
    f("waitMiddle", &TextAnimator::waitMiddle);
    f("useUnscaledTime", &TextAnimator::useUnscaledTime);
}

RichText* TextAnimator::Label() const { return GetComponent<RichText>(); }

float TextAnimator::DelayAfter(char32_t code) const {
    switch (code) {
        case U'.': case U'!': case U'?': case U'\u2026': return waitLong;
        case U',': case U';': case U':': return waitMiddle;
        default: return waitForNormalChars;
    }
}

void TextAnimator::ShowText(std::string text) {
    if (RichText* label = Label()) label->setText(std::move(text));
    StartShowingText();
}

void TextAnimator::StartShowingText() {
    RichText* label = Label();
    if (!label) return;
    running_ = true;
    shown_ = 0;
    elapsed_ = 0.0;
    nextTime_ = 0.0;
    label->setMaxVisibleCharacters(0);
    onTypewriterStart();
}

void TextAnimator::SkipTypewriter() {
    if (!running_) return;
    if (RichText* label = Label()) shown_ = label->characterCount();
    Finish();
}

void TextAnimator::StopShowingText() { running_ = false; }

void TextAnimator::Finish() {
    // Cleared before the event, so a handler that starts another text leaves it running.
    running_ = false;
    if (RichText* label = Label()) label->setMaxVisibleCharacters(-1);
    onTextShowed();
}

void TextAnimator::Update() {
    if (!running_) return;
    RichText* label = Label();
    if (!label) {
        running_ = false;
        return;
    }
    elapsed_ += useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    const auto& chars = label->textInfo().characters;
    const int count = static_cast<int>(chars.size());
    // A tiny tolerance so that pauses adding up to a frame boundary land in that frame.
    while (shown_ < count && elapsed_ + 1e-7 >= nextTime_) {
        nextTime_ += DelayAfter(chars[static_cast<std::size_t>(shown_)].code);
        ++shown_;
    }
    label->setMaxVisibleCharacters(shown_);
    // Also true for an empty text, or one that became shorter than the count already shown.
    if (shown_ >= count) Finish();
}

}  // namespace engine
