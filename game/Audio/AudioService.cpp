#include "game/Audio/AudioService.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/data/TypeRegistry.h"
#include "game/BoolsAndChecks/BoolService.h"
#include "game/Utility/ServiceSingleton.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(AudioService)

engine::Ref<AudioService> AudioService::Instance;
bool AudioService::_musicBegun = false;

void AudioService::Awake() { ClaimInstance(Instance, this); }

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
