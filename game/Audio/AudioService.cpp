/*
 * Static calls reach the sound pools and the audio system, while the one instance holds the key
 * table, the music handle and the cat flag. A key is looked up in the instance's table, and the
 * record found there goes to the other PlaySound, which spawns a player and returns its handle.
 * Awake fills the table, so keys resolve only after it has run. Global parameters go straight
 * through SetGlobal and need no instance. The dialogue subscriptions follow enable and disable.
 */
#include "game/Audio/AudioService.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/data/TypeRegistry.h"
#include "game/Audio/AudioClipSO.h"
#include "game/BoolsAndChecks/BoolService.h"
#include "game/Dialogue/BaseDialogue.h"
#include "game/Dialogue/DialogueService.h"
#include "game/InputSystemPlus/UI/Menus/MenuInput.h"
#include "game/Utility/DebugService.h"
#include "game/Utility/Pooling/AudioClipPool.h"
#include "game/Utility/Pooling/PoolService.h"
#include "game/Utility/ServiceSingleton.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(AudioService)

engine::Ref<AudioService> AudioService::Instance;

void AudioService::Describe(engine::Fields<AudioService>& f) {
    f("clips", &AudioService::clips);
    f("longInLongOut", &AudioService::longInLongOut);
    f("medInLongOut", &AudioService::medInLongOut);
    f("medInMedOut", &AudioService::medInMedOut);
    f("shortInShortOut", &AudioService::shortInShortOut);
    f("musicSO", &AudioService::musicSO);
}

void AudioService::Awake() {
    // When the claim fails, this object fills no table and does not listen to the menu counter.
    if (!ClaimInstance(Instance, this)) return;
    // Empty slots are skipped. If two records share an asset name, emplace keeps the one listed
    // first.
    for (AudioClipSO* clip : clips)
        if (clip) _audioClips.emplace(clip->assetName(), clip);
    // The menus' key-repeat counter drives "UI_ScrollSpeed" for as long as this service lives.
    MenuInput::OnMoveCounterChanged.Add(this, [](int value) { ChangeMoveCounter(value); });
}

void AudioService::OnEnable() {
    DialogueService::OnStartConversation.Add(this, &AudioService::CheckCatAmbienceOff);
    DialogueService::OnEndedConversation.Add(this, &AudioService::CheckCatAmbienceOn);
}

void AudioService::OnDisable() {
    DialogueService::OnStartConversation.Remove(this, &AudioService::CheckCatAmbienceOff);
    DialogueService::OnEndedConversation.Remove(this, &AudioService::CheckCatAmbienceOn);
}

bool AudioService::GetClip(const std::string& referenceName, AudioClipSO*& clipSO) const {
    const auto found = _audioClips.find(referenceName);
    // A miss writes null to the caller's pointer, so an old value never survives a failed lookup.
    clipSO = found == _audioClips.end() ? nullptr : found->second;
    return clipSO != nullptr;
}

AudioClipHandle AudioService::PlaySound(const AudioClipSO* audioClip, const glm::vec3& position) {
    if (!audioClip) {
        DebugService::Log("PlaySound was given no sound record");
        return {};
    }
    game::AudioClipPool* pool = PoolService::Instance ? PoolService::Instance->AudioClipPool.get() : nullptr;
    if (!pool) {
        DebugService::Log("no sound pool to play " + audioClip->assetName());
        return {};
    }
    return pool->Spawn(*audioClip, position, true);
}

AudioClipHandle AudioService::PlaySound(const std::string& referenceName, const glm::vec3& position) {
    AudioClipSO* clip = nullptr;
    // A call made before the service exists ends in the same log message as an unknown key.
    if (!Instance || !Instance->GetClip(referenceName, clip)) {
        DebugService::Log("Audio file does not exist for: " + referenceName + "!");
        return {};
    }
    return PlaySound(clip, position);
}

void AudioService::StopSound(const AudioClipHandle& sound, float) { sound.Return(); }

void AudioService::SetMusicType(MusicType musicType) {
    if (musicType == MusicType::None) return;
    const bool act4 = BoolService::CheckBool("b_velt2_act4");
    // With the flag set, GP_SpookyLake (9) becomes 10, and on the next line GP_Camp (1) becomes 6.
    // The first swap cannot trigger the second, as its result is not GP_Camp.
    if (musicType == MusicType::GP_SpookyLake && act4) musicType = MusicType::GP_SpookyLake_Act4;
    if (musicType == MusicType::GP_Camp && act4) musicType = MusicType::GP_Camp_Act4;
    // The enum's number itself is sent, so renumbering an entry changes which value the music
    // event receives.
    SetGlobal("MusicType", static_cast<float>(musicType));
}

// The one music event plays from the first playable area to the end of the game: its player
// never goes back to its pool, and the area change does not empty the music pool.
void AudioService::BeginMusic() {
    AudioService* service = Instance.get();
    // A set handle marks the music as begun. When the pool or the record is missing, the handle
    // stays unset and a later call tries again.
    if (!service || service->music) return;
    game::AudioClipPool* pool = PoolService::Instance ? PoolService::Instance->MusicClipPool.get() : nullptr;
    if (!pool || !service->musicSO) {
        DebugService::Log("no music pool or music record: the music does not begin");
        return;
    }
    service->music = pool->Spawn(*service->musicSO, glm::vec3(0.0f), true);
}

void AudioService::ChangeMoveCounter(int value) { SetGlobal("UI_ScrollSpeed", static_cast<float>(value)); }
void AudioService::SetOutsideBlending(float value) { SetGlobal("OutsideAmbienceBlending", value); }
void AudioService::SetLakeMusicBlending(float value) { SetGlobal("MX_LakeSpookiness", value); }
void AudioService::SetInTallGrass(bool on) { SetGlobal("InTallGrass", on ? 1.0f : 0.0f); }
void AudioService::SetCatAmbience(bool on) { SetGlobal("Env_Cat_Working", on ? 1.0f : 0.0f); }

void AudioService::CheckCatAmbienceOff() {
    const DialogueService* dialogue = DialogueService::Instance.get();
    const BaseDialogue* box = dialogue ? dialogue->CurrentDialogue.get() : nullptr;
    // The conversation is read from the current dialogue, which must therefore be in place before
    // the start event is raised; without one the noise stays as it is.
    if (!box || !SilencesTheCat(box->GetConversationName())) return;
    SetCatAmbience(false);
    // Remembers that the noise was switched off here, so that the end of an unrelated conversation
    // does not switch it on.
    _catAmbienceOff = true;
}

void AudioService::CheckCatAmbienceOn() {
    if (!_catAmbienceOff) return;
    SetCatAmbience(true);
    _catAmbienceOff = false;
}

// The cat stops working while the detective questions it or talks to it at the office.
bool AudioService::SilencesTheCat(const std::string& conversation) {
    // Matches the text anywhere in the name and with exact case, so "ACT2_office_cat_2" counts as
    // well.
    return conversation.find("ACT2_interrogate_cat") != std::string::npos ||
           conversation.find("ACT2_office_cat") != std::string::npos;
}

void AudioService::SetGlobal(const char* name, float value) {
    engine::Engine::Current().Get<engine::AudioSystem>().SetGlobalParameter(name, value);
}

}  // namespace game
