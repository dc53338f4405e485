#pragma once
// TextAnimator: the typewriter of a RichText label on the same object. It shows the label's
// characters one after another (through the label's maxVisibleCharacters): the first at once,
// each next one after the pause that follows the character before it: waitLong after ".", "!",
// "?" and "…", waitMiddle after ",", ";" and ":", waitForNormalChars after anything else. It
// runs in Update (frame step 5) on unscaled time unless useUnscaledTime is off, so after t
// seconds every character whose time is at most t is shown. onTextShowed is raised in the frame
// the last character appears (for an empty text, at the first update), and by SkipTypewriter;
// StopShowingText stops where it is and raises nothing.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/data/Fields.h"

namespace engine {

class RichText;

class TextAnimator : public Behaviour {
public:
    static void Describe(Fields<TextAnimator>& f);

    float waitForNormalChars = 0.015f;
    float waitLong = 0.3f;
    float waitMiddle = 0.1f;
    bool useUnscaledTime = true;

    /// Every character is shown.
    Event<> onTextShowed;
    /// The typewriter started on a text.
    Event<> onTypewriterStart;

    /// Sets the label's text and starts showing it.
    void ShowText(std::string text);
    /// Starts showing the label's current text from its first character.
    void StartShowingText();
    /// Shows everything at once; raises onTextShowed when it was running.
    void SkipTypewriter();
    /// Stops where it is, without the event.
    void StopShowingText();
    bool IsShowingText() const { return running_; }
    int visibleCharacters() const { return shown_; }
    /// The pause that follows a character.
    float DelayAfter(char32_t code) const;

    void Update() override;

private:
    RichText* Label() const;
    void Finish();

    bool running_ = false;
    int shown_ = 0;
    double elapsed_ = 0.0;
    double nextTime_ = 0.0;
};

}  // namespace engine
