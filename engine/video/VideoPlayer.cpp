#include "engine/video/VideoPlayer.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/data/TypeRegistry.h"

namespace engine {

CASEBOOK_REGISTER_RECORD(VideoClip)
CASEBOOK_REGISTER_COMPONENT(VideoPlayer)

void VideoPlayer::Prepare() {
    if (!prepared_) preparing_ = true;
}

void VideoPlayer::Play() {
    if (!clip) return;
    prepared_ = true;
    preparing_ = false;
    playing_ = true;
    time_ = 0.0;
    frame_ = 0;
}

void VideoPlayer::Stop() {
    playing_ = false;
    time_ = 0.0;
}

void VideoPlayer::Update() {
    if (preparing_) {
        preparing_ = false;
        prepared_ = true;
    }
    if (!playing_ || !clip) return;
    time_ += Time::unscaledDeltaTime();
    frame_ = static_cast<long>(std::floor(time_ * clip->frameRate));
    if (frame_ >= clip->frameCount) {
        frame_ = clip->frameCount - 1;
        playing_ = false;
    }
}

}  // namespace engine
