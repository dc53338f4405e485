#pragma once
// VoiceOverService: plays the recorded voice of a spoken line, a video subtitle or an arrest line
// through the audio model, and raises OnLineFinished once the voice has ended.
//
// A line key names its recording: a key with "." a sound file in the streaming assets (kept
// inside that folder), any other key an entry of the loaded banks' audio table (the demo's table
// holds every file of content/voice by line key). A line without a recording has no voice: it
// logs "VO Key not found!: " + key to the development log and never raises OnLineFinished, so
// autoplay waits for a press. The voice event is chosen by the speaker: a flat one for monologues
// and narration (and for a positioned line given no speaker), else a positioned one at the
// speaker's dialogue anchor.
//
// Threads: the audio model may run the voice callback on its own thread. The callback touches
// only its own instance and, under one lock shared with the main thread, `EventInstances` (from
// which it removes its own finished instance, in whatever state it ended); `_isStopped` and
// `_voKeyFound` are read and written under the same lock. OnLineFinished is raised only from
// Update, on the main thread, outside that lock, so its handlers may start the next line.
//
// What the dialogue flow needs for "autoplay waits for the voice": HasVoice(key) tells whether a
// line will be voiced, PlayDialogue starts it, TryStop cuts it, and OnLineFinished follows the
// end of every voiced line (once per stop that leaves no voice playing).
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/audio/AudioEventInstance.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/Fields.h"

namespace game {

class DialogueCharacter;

class VoiceOverService : public engine::Behaviour {
public:
    static engine::Ref<VoiceOverService> Instance;
    /// Voices started and not yet finished; read and changed only under `_lock`.
    static std::vector<std::shared_ptr<engine::AudioEventInstance>> EventInstances;
    /// Guards EventInstances, `_isStopped` and `_voKeyFound`.
    static std::mutex _lock;
    /// The voice of the last line has ended.
    static engine::Event<> OnLineFinished;

    /// Attached to every voice instance: hands over and takes back its recording.
    engine::AudioCallback dialogueCallback;

    // Voice events by speaker (event paths of the loaded banks).
    std::string Duck2DEventReference;
    std::string DuckEventReference;
    std::string GiraffeEventReference;
    std::string CrocEventReference;
    std::string SheepEventReference;
    std::string CatEventReference;
    std::string BearEventReference;
    std::string PenguinEventReference;
    std::string BuffaloEventReference;
    std::string KoalaEventReference;
    std::string Croc2EventReference;
    std::string BeaverMomEventReference;
    std::string BeaverSonEventReference;
    std::string CapybaraEventReference;
    std::string BunnyEventReference;
    std::string DeerEventReference;
    std::string PigeonEventReference;
    std::string Pigeon2DEventReference;
    std::string VoicemailEventReference;
    std::string BusDriverEventReference;
    std::string PoliceOfficerEventReference;
    static void Describe(engine::Fields<VoiceOverService>& f);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    /// Plays the voice of one line for `character` (none: no speaker); a line without a
    /// recording plays nothing and leaves the voice that plays alone.
    void PlayDialogue(const std::string& key, const DialogueCharacter* character);
    /// Stops every voice that is playing.
    void TryStop();
    /// Whether PlayDialogue(key, ...) would voice the line.
    static bool HasVoice(const std::string& key);

    /// The key as it is looked up: one beginning with "act" begins with "ACT".
    static std::string VoiceKey(const std::string& key);
    /// Flat (2D) lines: monologues, narration and the lines of a few scenes.
    static bool IsFlat(const std::string& voiceKey);
    /// The voice event for a line, by the speaker's asset name.
    const std::string& VoiceEvent(bool flat, const DialogueCharacter* character) const;

private:
    static void OnVoiceCallback(engine::AudioCallbackType type, engine::AudioEventInstance& instance,
                                engine::ProgrammerSoundParameters* parameters);
    static std::shared_ptr<engine::Sound> CreateRecording(const std::string& voiceKey);
    static bool IsStreamingAssetsFile(const std::string& voiceKey);
    static void Forget(const engine::AudioEventInstance& finished);
    static glm::vec3 SpeakerPosition(const DialogueCharacter& character);
    void TryStopLocked();

    bool _isStopped = false;
    bool _voKeyFound = false;
};

}  // namespace game
