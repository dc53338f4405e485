#include "engine/video/VideoPlayer.h"

#include <cmath>

#include "engine/audio/AudioEventInstance.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/TypeRegistry.h"
#include "engine/render/RenderTexture.h"
#include "engine/video/ClipSoundtrack.h"
#include "engine/video/VideoDecoder.h"

namespace engine {

CASEBOOK_REGISTER_RECORD(VideoClip)
CASEBOOK_REGISTER_COMPONENT(VideoPlayer)

namespace {

// A clip's sound mixes with the sound effects: the effects volume applies to it, and the
// snapshots that mute music and ambience during a cutscene leave it.
constexpr const char* kSoundtrackBus = "bus:/SFX";

}  // namespace

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

std::string VideoPlayer::ClipName() const { return clip ? clip->name() : std::string("(none)"); }

void VideoPlayer::Prepare() {
    if (!decoder_ && failedClip_ != clip) preparing_ = true;
}

bool VideoPlayer::Open() {
    preparing_ = false;
    decoder_.reset();
    if (clip && failedClip_ == clip) return false;
    std::string error = "no clip";
    if (clip) decoder_ = VideoDecoder::Open(Engine::Current().contentRoot() / clip->file, error);
    openClip_ = clip;
    if (!decoder_) {
        failedClip_ = clip;
        Log::Error("video clip " + ClipName() + " on " + gameObject()->name() + " cannot be played, skipped: " + error);
        return false;
    }
    if (!decoder_->DecodeNext()) {
        failedClip_ = clip;
        Log::Error("video clip " + ClipName() + " has no picture, skipped: " + decoder_->error());
        decoder_.reset();
        return false;
    }
    ShowDecodedFrame();
    LoadSoundtrack();
    return true;
}

void VideoPlayer::LoadSoundtrack() {
    if (soundtrackClip_ == clip) return;
    soundtrackClip_ = clip;
    std::string error;
    soundtrack_ = ClipSoundtrack::Decode(Engine::Current().contentRoot() / clip->file, ClipName(), error);
    if (!soundtrack_) Log::Error("video clip " + ClipName() + " plays silent: " + error);
}

void VideoPlayer::StartSoundtrack() {
    StopSoundtrack();
    if (soundtrack_ && soundtrackClip_ == clip)
        playingSoundtrack_ = Engine::Current().Get<AudioSystem>().PlaySound(soundtrack_, kSoundtrackBus);
}

void VideoPlayer::StopSoundtrack() {
    if (playingSoundtrack_) playingSoundtrack_->Stop();
    playingSoundtrack_.reset();
}

void VideoPlayer::Play() {
    // A clip that has been shown in part starts again from its first frame.
    if (decoder_ && (decoder_->frameIndex() != 0 || openClip_ != clip)) decoder_.reset();
    playing_ = decoder_ || Open();
    time_ = 0.0;
    frame_ = playing_ ? 0 : frame_;
    if (playing_) StartSoundtrack();
}

void VideoPlayer::Stop() {
    playing_ = false;
    time_ = 0.0;
    decoder_.reset();
    StopSoundtrack();
}

void VideoPlayer::OnDisable() { Stop(); }

float VideoPlayer::frameRate() const {
    return playing_ && decoder_ ? static_cast<float>(decoder_->frameRate()) : 0.0f;
}

void VideoPlayer::Update() {
    if (preparing_) Open();
    if (!playing_) return;
    time_ += Time::unscaledDeltaTime();
    // A frame is due within a microsecond of its time, so float frame times do not lag a frame.
    const bool showedNewFrame = AdvanceTo(static_cast<long>(std::floor(time_ * decoder_->frameRate() + 1e-6)));
    // A clip slower than the game has frames that show nothing new: they decode the next picture,
    // and the frame it is due in only converts it.
    if (playing_ && !showedNewFrame) decoder_->DecodeAhead();
}

bool VideoPlayer::AdvanceTo(long due) {
    const long shown = decoder_->frameIndex();
    while (decoder_->frameIndex() < due) {
        if (decoder_->DecodeNext()) continue;
        if (!decoder_->error().empty()) Log::Error("video clip " + ClipName() + " ends early: " + decoder_->error());
        End();
        return true;
    }
    if (decoder_->frameIndex() == shown) return false;
    ShowDecodedFrame();
    return true;
}

void VideoPlayer::ShowDecodedFrame() {
    frame_ = decoder_->frameIndex();
    if (!targetTexture) return;
    std::uint8_t* pixels = targetTexture->WritablePixels(!decoder_->FrameHasAlpha());
    decoder_->ConvertInto(pixels, targetTexture->size(), targetTexture->pitch());
}

void VideoPlayer::End() {
    // The texture keeps the last frame shown; the next Play opens the clip again.
    if (decoder_ && decoder_->frameIndex() != frame_) ShowDecodedFrame();
    playing_ = false;
    decoder_.reset();
    StopSoundtrack();
}

}  // namespace engine
