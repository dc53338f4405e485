#include "game/Audio/AudioService.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/RunStatics.h"
#include "engine/data/TypeRegistry.h"
#include "game/Audio/AudioClipSO.h"
#include "game/BoolsAndChecks/BoolService.h"
#include "game/Utility/DebugService.h"
#include "game/Utility/ServiceSingleton.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(AudioService)

engine::Ref<AudioService> AudioService::Instance;
bool AudioService::_musicBegun = false;

CASEBOOK_RESET_EACH_RUN([] { AudioService::_musicBegun = false; })

void AudioService::Describe(engine::Fields<AudioService>& f) { f("clips", &AudioService::clips); }

void AudioService::Awake() {
    if (!ClaimInstance(Instance, this)) return;
    for (AudioClipSO* clip : clips)
        if (clip) _audioClips.emplace(clip->assetName(), clip);
}

bool AudioService::GetClip(const std::string& referenceName, AudioClipSO*& clipSO) const {
    const auto found = _audioClips.find(referenceName);
    clipSO = found == _audioClips.end() ? nullptr : found->second;
    return clipSO != nullptr;
}

std::shared_ptr<engine::AudioEventInstance> AudioService::PlaySound(const std::string& referenceName) {
    AudioClipSO* clip = nullptr;
    if (!Instance || !Instance->GetClip(referenceName, clip)) {
        DebugService::Log("Audio file does not exist for: " + referenceName + "!");
        return nullptr;
    }
    return engine::Engine::Current().Get<engine::AudioSystem>().PlayOneShot(clip->EventReference);
}

void AudioService::SetMusicType(MusicType musicType) {
    if (musicType == MusicType::None) return;
    const bool act4 = BoolService::CheckBool("b_velt2_act4");
    if (musicType == MusicType::GP_SpookyLake && act4) musicType = MusicType::GP_SpookyLake_Act4;
    if (musicType == MusicType::GP_Camp && act4) musicType = MusicType::GP_Camp_Act4;
    engine::Engine::Current().Get<engine::AudioSystem>().SetGlobalParameter("MusicType",
                                                                           static_cast<float>(musicType));
}

void AudioService::BeginMusic() { _musicBegun = true; }

}  // namespace game
