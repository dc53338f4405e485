/*
 * Drives one audio event instance from a component: Play creates, places and starts it, Update
 * moves it if it is 3D, and Stop releases it.
 */
#include "engine/audio/AudioEmitter.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"

namespace engine {

CASEBOOK_REGISTER_COMPONENT(AudioEmitter)

void AudioEmitter::SetEvent(const std::string& path) {
    // Stop works through the handle, so it must run before the reset drops it.
    Stop();
    instance_.reset();
    eventPath = path;
}

void AudioEmitter::Play() {
    if (instance_) {
        instance_->Stop(true);
        instance_->Release();
    }
    instance_ = Engine::Current().Get<AudioSystem>().CreateInstance(eventPath);
    if (!instance_) return;
    instance_->Set3DPosition(transform()->position());
    instance_->Start();
}

// The handle is kept, so IsPlaying stays true while the sound fades out.
void AudioEmitter::Stop() {
    if (!instance_) return;
    instance_->Stop(true);
    instance_->Release();
}

bool AudioEmitter::IsPlaying() const { return instance_ && instance_->IsPlaying(); }

void AudioEmitter::SetParameter(const std::string& name, float value) {
    if (instance_) instance_->SetParameter(name, value);
}

void AudioEmitter::Update() {
    if (instance_ && instance_->Info().is3D) instance_->Set3DPosition(transform()->position());
}

void AudioEmitter::OnDisable() { Stop(); }

}  // namespace engine
