#pragma once
#include <string>

#include "engine/data/Fields.h"
#include "engine/video/VideoPlayer.h"

namespace game {

/// One page of a tutorial: a short clip and its text. On this touch build the phone text, when
/// there is one, is shown instead of the general text.
struct TutorialMessage {
    engine::VideoClip* videoClip = nullptr;
    std::string messageKey;
    std::string mobileMessageKey;

    /// The key of the text this page shows.
    const std::string& ShownKey() const { return mobileMessageKey.empty() ? messageKey : mobileMessageKey; }

    static void Describe(engine::Fields<TutorialMessage>& f) {
        f("videoClip", &TutorialMessage::videoClip);
        f("messageKey", &TutorialMessage::messageKey);
        f("mobileMessageKey", &TutorialMessage::mobileMessageKey);
    }
};

}  // namespace game
