/*
 * Plays one voice recording per dialogue line and reports when the line has ended. PlayDialogue
 * normalises the key, checks that a recording exists, stops the voice before it and starts an
 * event instance that carries the key as user data. The audio callback uses that key to supply the
 * recording and later takes the ended instance off the shared list. Update watches the list from
 * the game's side and raises OnLineFinished when it is empty. The list and the flags behind that
 * report are used under one mutex, because callbacks can come from any thread.
 */
#include "game/Dialogue/VoiceOverService.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/Sound.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/RunStatics.h"
#include "engine/data/TypeRegistry.h"
#include "game/Dialogue/DialogueCharacter.h"
#include "game/Dialogue/SceneDialogueCharacters.h"
#include "game/Utility/DebugService.h"
#include "game/Utility/ServiceSingleton.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(VoiceOverService)

engine::Ref<VoiceOverService> VoiceOverService::Instance;
// Voices started and not yet stopped or forgotten. An empty list is what Update takes as the end
// of a line.
std::vector<std::shared_ptr<engine::AudioEventInstance>> VoiceOverService::EventInstances;
engine::Event<> VoiceOverService::OnLineFinished;
// Not recursive: code that already holds it must call TryStopLocked, not TryStop, and must not
// call Forget.
std::mutex VoiceOverService::_lock;

// Statics outlive the component, so voices and listeners of one run would otherwise carry over
// into the next.
CASEBOOK_RESET_EACH_RUN([] {
    std::lock_guard lock(VoiceOverService::_lock);
    VoiceOverService::EventInstances.clear();
    VoiceOverService::OnLineFinished.Clear();
})

namespace {

// Matched anywhere in the key, with case, after VoiceKey has run. A key "act4_finale_car_croc_2"
// therefore matches the second marker, since its prefix has become "ACT4" by then.
constexpr std::array kFlatMarkers{"monologue", "ACT4_finale_car_croc_2", "_line", "sanatorium_rope_DUC_01", "ghostTour"};
constexpr const char* kPigeon = "Velt2_CharPigeon";

using EventReference = std::string VoiceOverService::*;
// Positioned voices by the speaker's asset name; any other speaker has the duck's.
const std::array<std::pair<const char*, EventReference>, 10> kPositionedVoices{{
    {"Velt2_CharCroc", &VoiceOverService::Croc2EventReference},
    {"Velt2_CharBeaverMom", &VoiceOverService::BeaverMomEventReference},
    {"Velt2_CharBeaverSon", &VoiceOverService::BeaverSonEventReference},
    {"Velt2_CharCapy", &VoiceOverService::CapybaraEventReference},
    {"Velt2_CharBunny", &VoiceOverService::BunnyEventReference},
    {"Velt2_CharDeer", &VoiceOverService::DeerEventReference},
    {kPigeon, &VoiceOverService::PigeonEventReference},
    {"Velt2_CharVoicemail", &VoiceOverService::VoicemailEventReference},
    {"Velt2_CharBusdriver", &VoiceOverService::BusDriverEventReference},
    {"Velt2_CharSkunk", &VoiceOverService::PoliceOfficerEventReference},
}};

engine::AudioSystem& Audio() { return engine::Engine::Current().Get<engine::AudioSystem>(); }

}  // namespace

void VoiceOverService::Describe(engine::Fields<VoiceOverService>& f) {
    f("Duck2DEventReference", &VoiceOverService::Duck2DEventReference);
    f("DuckEventReference", &VoiceOverService::DuckEventReference);
    f("GiraffeEventReference", &VoiceOverService::GiraffeEventReference);
    f("CrocEventReference", &VoiceOverService::CrocEventReference);
    f("SheepEventReference", &VoiceOverService::SheepEventReference);
    f("CatEventReference", &VoiceOverService::CatEventReference);
    f("BearEventReference", &VoiceOverService::BearEventReference);
    f("PenguinEventReference", &VoiceOverService::PenguinEventReference);
    f("BuffaloEventReference", &VoiceOverService::BuffaloEventReference);
    f("KoalaEventReference", &VoiceOverService::KoalaEventReference);
    f("Croc2EventReference", &VoiceOverService::Croc2EventReference);
    f("BeaverMomEventReference", &VoiceOverService::BeaverMomEventReference);
    f("BeaverSonEventReference", &VoiceOverService::BeaverSonEventReference);
    f("CapybaraEventReference", &VoiceOverService::CapybaraEventReference);
    f("BunnyEventReference", &VoiceOverService::BunnyEventReference);
    f("DeerEventReference", &VoiceOverService::DeerEventReference);
    f("PigeonEventReference", &VoiceOverService::PigeonEventReference);
    f("Pigeon2DEventReference", &VoiceOverService::Pigeon2DEventReference);
    f("VoicemailEventReference", &VoiceOverService::VoicemailEventReference);
    f("BusDriverEventReference", &VoiceOverService::BusDriverEventReference);
    f("PoliceOfficerEventReference", &VoiceOverService::PoliceOfficerEventReference);
}

void VoiceOverService::Awake() {
    // A copy that fails to claim the instance leaves here and gets no callback.
    if (!ClaimInstance(Instance, this)) return;
    dialogueCallback = &VoiceOverService::OnVoiceCallback;
}

// The check keeps a surplus copy from silencing the live service's voice when it is destroyed.
void VoiceOverService::OnDestroy() {
    // The services scene goes when the game quits: no voice outlives it.
    if (Instance.get() == this) TryStop();
}

// --- keys -----------------------------------------------------------------------------------------

std::string VoiceOverService::VoiceKey(const std::string& key) {
    // A lower-case "act" at the very start is raised, so "act2_intro" becomes "ACT2_intro" and
    // "fact_1" stays as it is. Applying this twice changes nothing more, which lets PlayDialogue
    // pass its converted key to HasVoice.
    if (key.rfind("act", 0) != 0) return key;
    std::string upper = key;
    // The unsigned char parameter matters: toupper is undefined for negative char values.
    std::transform(upper.begin(), upper.begin() + 3, upper.begin(), [](unsigned char c) { return std::toupper(c); });
    return upper;
}

bool VoiceOverService::IsFlat(const std::string& voiceKey) {
    return std::any_of(kFlatMarkers.begin(), kFlatMarkers.end(),
                       [&](const char* marker) { return voiceKey.find(marker) != std::string::npos; });
}

// A file key must stay inside the streaming assets: no absolute path and no way up.
bool VoiceOverService::IsStreamingAssetsFile(const std::string& voiceKey) {
    const std::filesystem::path relative(voiceKey);
    // The root name test also catches a drive prefix such as "C:voice.wav", which Windows does not
    // count as absolute. An empty key is turned down because it would name no file.
    if (relative.empty() || relative.is_absolute() || relative.has_root_name()) return false;
    for (const auto& part : relative)
        if (part == "..") return false;
    // With an error code, a failed lookup counts as no file instead of throwing.
    std::error_code error;
    return std::filesystem::is_regular_file(std::filesystem::path(engine::Application::streamingAssetsPath()) / relative, error);
}

bool VoiceOverService::HasVoice(const std::string& key) {
    const std::string voiceKey = VoiceKey(key);
    if (Audio().LookupAudioTable(voiceKey)) return true;
    // A key without a dot is never looked up on disk.
    return voiceKey.find('.') != std::string::npos && IsStreamingAssetsFile(voiceKey);
}

// Chooses the event by flatness first and speaker second. A null character gives an empty name,
// which equals none of the listed assets, so it ends with the duck's event. The result refers to a
// member of this component and is valid as long as the component is.
const std::string& VoiceOverService::VoiceEvent(bool flat, const DialogueCharacter* character) const {
    const std::string speaker = character ? character->assetName() : std::string();
    if (flat) return speaker == kPigeon ? Pigeon2DEventReference : Duck2DEventReference;
    for (const auto& [asset, reference] : kPositionedVoices)
        if (speaker == asset) return this->*reference;
    return DuckEventReference;
}

// --- playing and stopping ----------------------------------------------------------------------

void VoiceOverService::PlayDialogue(const std::string& key, const DialogueCharacter* character) {
    const std::string voiceKey = VoiceKey(key);
    // An unknown key leaves before the stop below, so a voice already playing goes on. Clearing
    // `_voKeyFound` keeps Update from reporting an end for a line that has no voice.
    if (!HasVoice(voiceKey)) {
        DebugService::Log("VO Key not found!: " + voiceKey);
        std::lock_guard lock(_lock);
        _voKeyFound = false;
        return;
    }
    std::lock_guard lock(_lock);
    _voKeyFound = true;
    TryStopLocked();
    // A positioned line needs a speaker to stand somewhere; without one it is narrated flat.
    const bool flat = IsFlat(voiceKey) || !character;
    auto instance = Audio().CreateInstance(VoiceEvent(flat, character));
    // With no instance the key still counts as found, so once the list is empty the next Update
    // reports the line as finished and those waiting on it are not held up.
    if (!instance) return;
    // The callback finds the recording through this user data, so it must be set before Start. The
    // instance is also listed before Start, so that Forget has an entry to remove when the voice
    // ends.
    instance->SetUserData(voiceKey);
    instance->SetCallback(dialogueCallback);
    if (!flat) instance->Set3DPosition(SpeakerPosition(*character));
    EventInstances.push_back(instance);
    instance->Start();
    instance->Release();
}

glm::vec3 VoiceOverService::SpeakerPosition(const DialogueCharacter& character) {
    // Falls back in steps: the character's anchor, then the detective's inside GetCharacter, then
    // the listener's own position when there is no scene table or no anchor at all.
    const engine::Transform* anchor =
        SceneDialogueCharacters::Instance ? SceneDialogueCharacters::Instance->GetCharacter(&character) : nullptr;
    return anchor ? anchor->position() : Audio().GetListenerPosition();
}

void VoiceOverService::TryStop() {
    std::lock_guard lock(_lock);
    TryStopLocked();
}

// Instances still starting, sustaining or fading out are left listed: they leave the list
// through the callback when they end.
void VoiceOverService::TryStopLocked() {
    // Voices in the Playing state are stopped and dropped from the list at once, without waiting
    // for their callback.
    std::erase_if(EventInstances, [](const std::shared_ptr<engine::AudioEventInstance>& voice) {
        if (voice->GetPlaybackState() != engine::PlaybackState::Playing) return false;
        voice->Stop();
        return true;
    });
    // Rearms the report in Update. After a plain TryStop that empties the list, the stopped line
    // is still reported as finished if its key had been found.
    _isStopped = false;
}

void VoiceOverService::Update() {
    bool finished = false;
    {
        std::lock_guard lock(_lock);
        // Raised once per line: `_isStopped` stays true until the next stop or start clears it. A
        // voice still fading out keeps the list filled and so delays the report.
        if (_voKeyFound && EventInstances.empty() && !_isStopped) finished = _isStopped = true;
    }
    // Invoked after the lock is released, so a listener can start the next line at once;
    // PlayDialogue takes the same mutex and would otherwise block on it.
    if (finished) OnLineFinished.Invoke();
}

// --- the voice callback (any thread) -----------------------------------------------------------

void VoiceOverService::OnVoiceCallback(engine::AudioCallbackType type, engine::AudioEventInstance& instance,
                                       engine::ProgrammerSoundParameters* parameters) {
    switch (type) {
        case engine::AudioCallbackType::CreateProgrammerSound:
            if (parameters) parameters->sound = CreateRecording(instance.GetUserData());
            // The sound is null when the key has no recording, so the subsound index is read only
            // after that check.
            if (parameters && parameters->sound) parameters->subsoundIndex = parameters->sound->subsoundIndex;
            break;
        case engine::AudioCallbackType::DestroyProgrammerSound:
            if (parameters) parameters->sound.reset();
            // Both end callbacks lead to Forget. If both arrive for one voice, the second finds
            // nothing to erase and does no harm.
            Forget(instance);
            break;
        case engine::AudioCallbackType::Destroyed:
            Forget(instance);
            break;
        default:
            break;
    }
}

std::shared_ptr<engine::Sound> VoiceOverService::CreateRecording(const std::string& voiceKey) {
    // Here a file wins over a table entry of the same name, while HasVoice asks the table first.
    // The order makes no difference there, since it only needs to know that one of them exists.
    if (voiceKey.find('.') != std::string::npos && IsStreamingAssetsFile(voiceKey))
        return Audio().CreateSound(std::filesystem::path(engine::Application::streamingAssetsPath()) / voiceKey);
    const auto entry = Audio().LookupAudioTable(voiceKey);
    return entry ? Audio().CreateSound(*entry) : nullptr;
}

// The finished voice leaves the list whatever state it ended in, and nothing else is touched: a
// late callback of the line before never stops the voice of the line now playing.
void VoiceOverService::Forget(const engine::AudioEventInstance& finished) {
    std::lock_guard lock(_lock);
    // Voices are compared by address, not by key, so replaying the same line does not remove the
    // newer instance. Erasing is all that happens on the audio side; the event itself is left to
    // Update.
    std::erase_if(EventInstances, [&](const auto& voice) { return voice.get() == &finished; });
}

}  // namespace game
