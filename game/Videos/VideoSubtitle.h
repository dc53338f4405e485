#pragma once
#include <string>

#include "engine/data/Fields.h"

namespace game {

/// A subtitle of a cutscene video: shown from the video frame `Frame` on. `SubtitleKey` is its
/// text key and its voice key; "" shows an empty line and is not voiced.
struct VideoSubtitle {
    int Frame = 0;
    std::string SubtitleKey;

    static void Describe(engine::Fields<VideoSubtitle>& f) {
        f("Frame", &VideoSubtitle::Frame);
        f("SubtitleKey", &VideoSubtitle::SubtitleKey);
    }
};

}  // namespace game
