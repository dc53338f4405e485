/*
 * Keeps a model of audio event instances and turns it into Play, Stop and SetMix calls on one
 * backend. Calls such as setting a volume or a parameter only change state under mutex_; Tweens
 * then does the work once per update: it seeks parameters, asks for programmer sounds, advances
 * what runs, begins what is starting, drops what has finished and hands out the queued callbacks.
 * Methods with Locked in their name expect the caller to hold mutex_, which is not recursive, so
 * they must not call the public methods that take it. User callbacks run with neither mutex held.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/RecordingAudioBackend.h"
#include "engine/audio/Sound.h"
#include "engine/audio/SoundFile.h"
#include "engine/core/Log.h"
#include "engine/data/ResourceDatabase.h"

namespace engine {
namespace {

constexpr double kTrackCrossfade = 0.5;
constexpr float kMixEpsilon = 1e-4f;

// A change of 0.0001 or less in both volume and pan counts as none, which keeps a steady voice
// from causing a backend call on every update.
bool Differs(const VoiceMix& a, const VoiceMix& b) {
    return std::abs(a.volume - b.volume) > kMixEpsilon || std::abs(a.pan - b.pan) > kMixEpsilon;
}

bool Loops(const AudioEventInfo& info) { return info.kind == AudioEventKind::Loop || info.kind == AudioEventKind::Music; }

}  // namespace

// Passing null selects the recording backend, so backend_ is set from construction on and later
// code calls it without a null check.
AudioSystem::AudioSystem() { SetBackend(nullptr); }

// Joins the callback thread while its queue and mutex still exist; destroying a joinable
// std::thread would terminate the program. Callbacks still in the queue run before the join
// returns.
AudioSystem::~AudioSystem() { UseCallbackThread(false); }

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
    std::lock_guard lock(mutex_);
    if (!backend) {
        auto recording = std::make_unique<RecordingAudioBackend>();
        // A plain pointer into the object that backend_ owns, so both must change together under
        // the lock. It is read before the move empties the local pointer.
        recording_ = recording.get();
        backend_ = std::move(recording);
        return;
    }
    recording_ = nullptr;
    backend_ = std::move(backend);
}

// The caller does not own the result, which dangles once SetBackend replaces the backend.
RecordingAudioBackend* AudioSystem::Recording() {
    std::lock_guard lock(mutex_);
    return recording_;
}

// The second argument is unnamed and has no effect. Resources are loaded and the table's folder is
// scanned before the model is locked, so slow file work does not hold up other threads. A missing
// table is only logged: the bank still counts as loaded and its events are added.
bool AudioSystem::LoadBank(const std::string& name, bool) {
    if (IsBankLoaded(name)) return true;
    auto* bank = Resources::Load<AudioBank>(name);
    if (!bank) {
        Log::Error("audio bank not found: " + name);
        return false;
    }
    auto* table = bank->table.empty() ? nullptr : Resources::Load<AudioTable>(bank->table);
    if (!bank->table.empty() && !table) Log::Error("audio table not found: " + bank->table + " (bank " + name + ")");
    const std::vector<AudioTableEntry> entries = table ? TableEntries(*table) : std::vector<AudioTableEntry>();
    std::lock_guard lock(mutex_);
    loadedBanks_.push_back(name);
    // Assignment by key lets a bank loaded later replace an event, seek speed or table entry of
    // the same name. Within one table the last entry of a key wins, which the order built by
    // TableEntries relies on.
    for (const auto& event : bank->events) events_[event.path] = event;
    for (const auto& parameter : bank->parameters) seekSpeeds_[parameter.name] = parameter.seekSpeed;
    for (const auto& entry : entries) table_[entry.key] = entry;
    RecordLocked("bank", name);
    return true;
}

std::vector<AudioTableEntry> AudioSystem::TableEntries(const AudioTable& table) const {
    std::vector<AudioTableEntry> entries = table.FolderEntries(Resolve({}));
    if (!table.folder.empty() && entries.empty())
        Log::Warning("audio table " + table.assetName() + ": no recordings in " + (Resolve({}) / table.folder).string());
    // Entries written out come last, so they win over a recording of the same key.
    entries.insert(entries.end(), table.entries.begin(), table.entries.end());
    return entries;
}

bool AudioSystem::IsBankLoaded(const std::string& name) const {
    std::lock_guard lock(mutex_);
    return std::find(loadedBanks_.begin(), loadedBanks_.end(), name) != loadedBanks_.end();
}

bool AudioSystem::HasEvent(const std::string& path) const {
    std::lock_guard lock(mutex_);
    return events_.count(path) > 0;
}

// live_ shares ownership, so an instance goes on existing when the caller drops its pointer;
// DestroyFinishedLocked decides when it leaves the list.
std::shared_ptr<AudioEventInstance> AudioSystem::CreateInstance(const std::string& path) {
    std::unique_lock lock(mutex_);
    const auto it = events_.find(path);
    if (it == events_.end()) {
        lock.unlock();
        Log::Error("audio event not found: " + path);
        return nullptr;
    }
    std::shared_ptr<AudioEventInstance> instance(new AudioEventInstance(*this, it->second));
    live_.push_back(instance);
    return instance;
}

std::shared_ptr<AudioEventInstance> AudioSystem::PlayOneShot(const std::string& path) {
    auto instance = CreateInstance(path);
    if (!instance) return nullptr;
    // Starting comes before releasing, and a released instance is dropped once it has stopped even
    // if the caller keeps the returned pointer.
    instance->Start();
    instance->Release();
    return instance;
}

std::shared_ptr<AudioEventInstance> AudioSystem::PlaySound(std::shared_ptr<Sound> sound, const std::string& bus) {
    if (!sound) return nullptr;
    AudioEventInfo info;
    info.path = "sound:/" + sound->name;
    info.bus = bus;
    // Marks the instance as one that plays programmerSound_ instead of info.file, and makes
    // AdvanceLocked end it after the sound's length. The sound is filled in below, before the
    // instance joins live_, so no update can see it without one.
    info.programmer = true;
    std::shared_ptr<AudioEventInstance> instance;
    {
        std::lock_guard lock(mutex_);
        instance.reset(new AudioEventInstance(*this, std::move(info)));
        instance->programmerSound_ = std::move(sound);
        live_.push_back(instance);
    }
    instance->Start();
    instance->Release();
    return instance;
}

// A stopped instance still counts until an update removes it from live_.
std::size_t AudioSystem::LiveInstanceCount() const {
    std::lock_guard lock(mutex_);
    return live_.size();
}

std::optional<AudioTableEntry> AudioSystem::LookupAudioTable(const std::string& key) const {
    std::lock_guard lock(mutex_);
    const auto found = table_.find(key);
    if (found == table_.end()) return std::nullopt;
    return found->second;
}

std::shared_ptr<Sound> AudioSystem::CreateSound(const std::filesystem::path& file) {
    const std::filesystem::path resolved = Resolve(file);
    const std::optional<double> length = SoundFile::Length(resolved);
    if (!length) {
        Log::Error("cannot read sound file: " + resolved.string());
        return nullptr;
    }
    auto sound = std::make_shared<Sound>(Sound{file.filename().string(), resolved, *length, -1, nullptr});
    // The file has been read by now; the lock only covers the call log.
    std::lock_guard lock(mutex_);
    RecordLocked("sound", sound->name);
    return sound;
}

// The call log keeps the file name, because the sound is recorded before it is renamed to the
// entry's key. A positive entry length replaces the measured one: 2.5 makes a 3-second file end
// after 2.5 seconds, while 0 keeps 3. The file must be readable either way.
std::shared_ptr<Sound> AudioSystem::CreateSound(const AudioTableEntry& entry) {
    auto sound = CreateSound(entry.file);
    if (!sound) return nullptr;
    sound->name = entry.key;
    if (entry.length > 0.0f) sound->length = entry.length;
    sound->subsoundIndex = entry.subsoundIndex;
    return sound;
}

// Playing voices take up the change in the next Tweens, when RemixLocked works out their mix
// again.
void AudioSystem::SetBusVolume(const std::string& bus, float volume) {
    std::lock_guard lock(mutex_);
    busVolumes_[bus] = volume;
    RecordLocked("volume", bus, {}, volume);
}

float AudioSystem::GetBusVolume(const std::string& bus) const {
    std::lock_guard lock(mutex_);
    const auto it = busVolumes_.find(bus);
    return it == busVolumes_.end() ? 1.0f : it->second;
}

void AudioSystem::SetGlobalParameter(const std::string& name, float value) {
    std::lock_guard lock(mutex_);
    auto [it, added] = globals_.try_emplace(name);
    // The first value applies at once rather than seeking up from 0. The seek speed is read only
    // here, so a bank loaded after a parameter was first set does not change that parameter's
    // speed.
    if (added) {
        it->second.seekSpeed = ParameterSeekSpeed(name);
        it->second.value = value;
    }
    it->second.Set(value);
    RecordLocked("global", {}, name, value);
}

float AudioSystem::GetGlobalParameter(const std::string& name) const {
    std::lock_guard lock(mutex_);
    const auto it = globals_.find(name);
    return it == globals_.end() ? 0.0f : it->second.target;
}

float AudioSystem::GetGlobalParameterFinal(const std::string& name) const {
    std::lock_guard lock(mutex_);
    const auto it = globals_.find(name);
    return it == globals_.end() ? 0.0f : it->second.value;
}

void AudioSystem::SetListenerPosition(const glm::vec3& position) {
    std::lock_guard lock(mutex_);
    listener_ = position;
}

glm::vec3 AudioSystem::GetListenerPosition() const {
    std::lock_guard lock(mutex_);
    return listener_;
}

// Turning recording off keeps the calls already logged.
void AudioSystem::RecordCalls(bool on) {
    std::lock_guard lock(mutex_);
    recordCalls_ = on;
}

std::vector<AudioCall> AudioSystem::Calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
}

std::vector<std::string> AudioSystem::StartedPaths() const {
    std::vector<std::string> paths;
    // Calls takes the lock and returns a copy, so this loop runs unlocked and must not lock around
    // the call.
    for (const auto& call : Calls())
        if (call.what == "start") paths.push_back(call.path);
    return paths;
}

void AudioSystem::RecordLocked(std::string what, std::string path, std::string name, float value) {
    if (!recordCalls_) return;
    calls_.push_back({clock_.Now(), std::move(what), std::move(path), std::move(name), value});
}

// Reads seekSpeeds_ without locking; SetGlobalParameter calls it with mutex_ already held.
float AudioSystem::ParameterSeekSpeed(const std::string& name) const {
    const auto found = seekSpeeds_.find(name);
    return found == seekSpeeds_.end() ? 0.0f : found->second;
}

// Uses no model state, so it works with or without the lock. With no current engine a relative
// path is returned unchanged and is then taken from the working directory.
std::filesystem::path AudioSystem::Resolve(const std::filesystem::path& file) const {
    if (file.is_absolute() || !Engine::TryCurrent()) return file;
    return Engine::Current().contentRoot() / file;
}

double AudioSystem::SoundLengthLocked(const std::string& file) {
    const auto known = fileLengths_.find(file);
    if (known != fileLengths_.end()) return known->second;
    const std::optional<double> length = SoundFile::Length(Resolve(file));
    if (!length) Log::Error("cannot read sound file: " + Resolve(file).string());
    // A failed read is stored as 0, so the error is logged once per file and the file is not tried
    // again. An event with that length ends on its first advance.
    return fileLengths_[file] = length.value_or(0.0);
}

// --- the update ---------------------------------------------------------------------------------

void AudioSystem::Tweens() {
    // Unscaled time keeps audio running at its normal rate when game time is slowed or paused.
    const double dt = Engine::Current().clock().unscaledDeltaTime;
    std::vector<Live> starting;
    {
        std::lock_guard lock(mutex_);
        SeekGlobals(dt);
        // The copied pointers keep these instances alive while the lock is released for the
        // programmer sound callbacks.
        starting = TakeStartingLocked();
    }
    AskForProgrammerSounds(starting);
    std::vector<Pending> callbacks;
    {
        std::lock_guard lock(mutex_);
        // Cached gains last for one update; without this, changes to bus volumes and snapshots
        // would never reach the voices.
        busGains_.clear();
        // Running instances advance before new ones begin, so a new one starts at elapsed 0 and is
        // not charged for the frame before it. At 0.02 seconds per update, a 0.05-second sound
        // ends on the third update after it began.
        for (const Live& instance : live_) AdvanceLocked(*instance, dt);
        for (const Live& instance : starting)
            if (instance->state_ == PlaybackState::Starting) BeginLocked(*instance);
        DestroyFinishedLocked();
        // Taking the whole list under the lock lets callbacks run without it; what they queue in
        // turn waits for the next update.
        callbacks.swap(pending_);
    }
    Dispatch(std::move(callbacks));
}

void AudioSystem::SeekGlobals(double dt) {
    for (auto& [name, parameter] : globals_) parameter.Seek(dt);
}

std::vector<AudioSystem::Live> AudioSystem::TakeStartingLocked() {
    std::vector<Live> starting;
    for (const Live& instance : live_)
        if (instance->state_ == PlaybackState::Starting) starting.push_back(instance);
    return starting;
}

// The answer decides what plays, so this callback runs here, on the main thread, outside the lock.
void AudioSystem::AskForProgrammerSounds(const std::vector<Live>& starting) {
    for (const Live& instance : starting) {
        AudioCallback callback;
        {
            std::lock_guard lock(mutex_);
            // The lock ends with this block, so the copied callback can call into the audio system
            // without deadlock.
            if (!instance->info_.programmer || !instance->Wants(AudioCallbackType::CreateProgrammerSound)) continue;
            callback = instance->callback_;
        }
        ProgrammerSoundParameters parameters;
        callback(AudioCallbackType::CreateProgrammerSound, *instance, &parameters);
        std::lock_guard lock(mutex_);
        // A callback that sets no sound leaves this null; the instance then begins with no voice
        // and length 0, and ends on the next update.
        instance->programmerSound_ = std::move(parameters.sound);
    }
}

void AudioSystem::BeginLocked(AudioEventInstance& instance) {
    const AudioEventInfo& info = instance.info_;
    instance.state_ = PlaybackState::Playing;
    instance.mix_ = {-1.0f, 0.0f};
    QueueCallbackLocked(instance, AudioCallbackType::Started);
    if (info.kind == AudioEventKind::Snapshot) {
        // A snapshot has no voice: it acts only through its intensity, which BusGainLocked reads.
        // Without a fade-in it takes full effect at once.
        instance.intensity_ = info.fadeIn > 0.0f ? 0.0f : 1.0f;
        return;
    }
    if (info.kind == AudioEventKind::Music) {
        FollowMusicTrackLocked(instance);
        return;
    }
    std::filesystem::path file = info.file;
    std::shared_ptr<const SampleBuffer> samples;
    if (info.programmer) {
        const Sound* sound = instance.programmerSound_.get();
        file = sound ? sound->file : std::filesystem::path();
        samples = sound ? sound->samples : nullptr;
        instance.length_ = sound ? sound->length : 0.0;
    } else if (info.kind == AudioEventKind::OneShot) {
        // A positive authored length wins over the file's own, which is then not read. With
        // neither a length nor a file the event ends on its next advance.
        instance.length_ = info.length > 0.0f ? info.length : (info.file.empty() ? 0.0 : SoundLengthLocked(info.file));
    }
    if (file.empty() && !samples) return;
    // Ids count up from 1, so 0 can mean that an instance has no voice.
    instance.voice_ = nextVoice_++;
    instance.mix_ = MixFor(instance);
    backend_->Play(instance.voice_, {file.empty() ? file : Resolve(file), info.path, Loops(info), std::move(samples)},
                   instance.mix_);
}

// An instance that is still Starting or already Stopped only has its parameters moved here. The
// remix at the end does nothing once EndLocked has cleared the voice.
void AudioSystem::AdvanceLocked(AudioEventInstance& instance, double dt) {
    for (auto& [name, parameter] : instance.parameters_) parameter.Seek(dt);
    const AudioEventInfo& info = instance.info_;
    if (instance.state_ == PlaybackState::Playing) {
        if (info.kind == AudioEventKind::Snapshot) {
            // Rises linearly: with a fade-in of 2 seconds and updates of 0.5, intensity goes 0.25,
            // 0.5, 0.75, 1.
            instance.intensity_ = info.fadeIn > 0.0f ? std::min(1.0f, instance.intensity_ + static_cast<float>(dt) / info.fadeIn) : 1.0f;
        } else if (info.kind == AudioEventKind::Music) {
            FollowMusicTrackLocked(instance);
        } else if (info.kind == AudioEventKind::OneShot || info.programmer) {
            instance.elapsed_ += dt;
            if (instance.elapsed_ >= instance.length_) EndLocked(instance);
        }
    } else if (instance.state_ == PlaybackState::Stopping) {
        instance.stopTimer_ -= dt;
        if (info.kind == AudioEventKind::Snapshot)
            instance.intensity_ = std::min(instance.intensity_, static_cast<float>(std::max(0.0, instance.stopTimer_) / info.fadeOut));
        if (instance.stopTimer_ <= 0.0) EndLocked(instance);
    }
    RemixLocked(instance);
}

void AudioSystem::EndLocked(AudioEventInstance& instance) {
    if (instance.voice_) backend_->Stop(instance.voice_, 0.0);
    instance.voice_ = 0;
    instance.track_.clear();
    instance.intensity_ = 0.0f;
    // Read before the state is overwritten: an instance stopped before it began never reported
    // Started, so it does not report Stopped either.
    const bool hadBegun = instance.state_ != PlaybackState::Starting;
    instance.state_ = PlaybackState::Stopped;
    if (hadBegun) QueueCallbackLocked(instance, AudioCallbackType::Stopped);
    if (instance.programmerSound_) {
        // Queued before the reset, because the queued callback takes its own reference to the
        // sound from the instance.
        QueueCallbackLocked(instance, AudioCallbackType::DestroyProgrammerSound);
        instance.programmerSound_.reset();
    }
}

void AudioSystem::FollowMusicTrackLocked(AudioEventInstance& instance) {
    const long value = std::lround(instance.TrackParameter());
    const auto& tracks = instance.info_.tracks;
    const auto track = std::find_if(tracks.begin(), tracks.end(), [&](const AudioMusicTrack& t) { return t.value == value; });
    const std::string file = track == tracks.end() ? std::string() : track->file;
    if (file == instance.track_) return;
    if (instance.voice_) backend_->Stop(instance.voice_, kTrackCrossfade);
    instance.voice_ = 0;
    instance.track_ = file;
    if (file.empty()) return;
    // The new track gets its own voice id, so the old voice can fade out in the backend while this
    // one already plays.
    instance.voice_ = nextVoice_++;
    instance.mix_ = MixFor(instance);
    backend_->Play(instance.voice_, {Resolve(file), instance.info_.path, true, nullptr}, instance.mix_);
}

// A bus is scaled by its own volume, by every bus above it ("bus:/", "bus:/SFX" for
// "bus:/SFX/Ambience") and by the snapshots that run on any of them.
float AudioSystem::BusGainLocked(const std::string& bus) {
    // Many voices can share a bus, so its gain is worked out once per update and then reused.
    const auto known = busGains_.find(bus);
    if (known != busGains_.end()) return known->second;
    float gain = 1.0f;
    for (std::size_t end = bus.find('/', 5); ; end = bus.find('/', end + 1)) {
        const std::string level = bus.substr(0, end);
        const auto volume = busVolumes_.find(level);
        if (volume != busVolumes_.end()) gain *= volume->second;
        for (const Live& snapshot : live_) {
            if (snapshot->info_.kind != AudioEventKind::Snapshot || snapshot->intensity_ <= 0.0f) continue;
            for (const AudioBusScale& scale : snapshot->info_.buses)
                if (scale.bus == level) gain *= 1.0f + (scale.volume - 1.0f) * snapshot->intensity_;
        }
        if (end == std::string::npos) break;
    }
    return busGains_[bus] = gain;
}

VoiceMix AudioSystem::MixFor(AudioEventInstance& instance) {
    const AudioEventInfo& info = instance.info_;
    VoiceMix mix;
    mix.volume = info.volume * BusGainLocked(info.MixBus());
    if (!info.volumeBy.empty()) {
        const auto own = instance.parameters_.find(info.volumeBy);
        const auto global = globals_.find(info.volumeBy);
        // The instance's own parameter wins over a global of the same name. If neither has been
        // set the value is 0 and the voice is silent.
        const float by = own != instance.parameters_.end() ? own->second.value
                         : global != globals_.end()      ? global->second.value
                                                         : 0.0f;
        mix.volume *= std::clamp(by, 0.0f, 1.0f);
    }
    if (info.is3D) {
        const float distance = glm::length(instance.position_ - listener_);
        // The lower bound avoids a division by zero when both distances are equal.
        const float span = std::max(info.maxDistance - info.minDistance, 1e-3f);
        // Falls off linearly from full volume at minDistance to silence at maxDistance: with 2 and
        // 10, a distance of 6 gives 1 - 4 / 8 = 0.5.
        mix.volume *= std::clamp(1.0f - (distance - info.minDistance) / span, 0.0f, 1.0f);
        // Pan follows the offset along world x only, so turning the listener does not change it.
        // An offset of 5 with a maxDistance of 10 pans to 0.5.
        mix.pan = std::clamp((instance.position_.x - listener_.x) / std::max(info.maxDistance, 1e-3f), -1.0f, 1.0f);
    }
    return mix;
}

void AudioSystem::RemixLocked(AudioEventInstance& instance) {
    if (!instance.voice_) return;
    const VoiceMix mix = MixFor(instance);
    if (!Differs(mix, instance.mix_)) return;
    // mix_ holds what was last sent, not last computed, so slow drift adds up until it passes the
    // threshold and is sent.
    instance.mix_ = mix;
    backend_->SetMix(instance.voice_, mix);
}

void AudioSystem::DestroyFinishedLocked() {
    std::erase_if(live_, [this](const Live& instance) {
        // A use count of 1 means only live_ holds the instance. Queued callbacks hold it too, so
        // an unreleased instance whose Stopped callback was just queued stays until a later
        // update.
        if (instance->state_ != PlaybackState::Stopped || (!instance->released_ && instance.use_count() > 1)) return false;
        instance->destroyed_ = true;
        QueueCallbackLocked(*instance, AudioCallbackType::Destroyed);
        return true;
    });
}

// --- callbacks ----------------------------------------------------------------------------------

void AudioSystem::QueueCallbackLocked(AudioEventInstance& instance, AudioCallbackType type) {
    if (!instance.Wants(type)) return;
    auto self = instance.shared_from_this();
    auto sound = type == AudioCallbackType::DestroyProgrammerSound ? instance.programmerSound_ : nullptr;
    // Captures the instance, its callback and the sound by value, so they stay valid after the
    // instance leaves live_, drops its sound or gets another callback.
    pending_.push_back([self, type, sound, callback = instance.callback_] {
        ProgrammerSoundParameters parameters{sound, sound ? sound->subsoundIndex : -1};
        callback(type, *self, sound ? &parameters : nullptr);
    });
}

void AudioSystem::Dispatch(std::vector<Pending> callbacks) {
    if (callbacks.empty()) return;
    {
        std::lock_guard lock(queueMutex_);
        // Checked under queueMutex_ so that UseCallbackThread cannot start or stop the thread
        // between the test and the push.
        if (callbackThread_.joinable()) {
            for (auto& callback : callbacks) queue_.push_back(std::move(callback));
            queueChanged_.notify_all();
            return;
        }
    }
    for (const auto& callback : callbacks) callback();
}

void AudioSystem::UseCallbackThread(bool on) {
    std::unique_lock lock(queueMutex_);
    if (on == callbackThread_.joinable()) return;
    if (on) {
        stopCallbackThread_ = false;
        callbackThread_ = std::thread([this] { CallbackThreadLoop(); });
        return;
    }
    stopCallbackThread_ = true;
    queueChanged_.notify_all();
    // The loop needs this mutex to wake up and finish, so joining while holding it would deadlock.
    lock.unlock();
    callbackThread_.join();
}

void AudioSystem::CallbackThreadLoop() {
    std::unique_lock lock(queueMutex_);
    for (;;) {
        queueChanged_.wait(lock, [this] { return stopCallbackThread_ || !queue_.empty(); });
        // Stopping ends the loop only when the queue is empty, so callbacks queued earlier still
        // run.
        if (queue_.empty()) return;
        Pending callback = std::move(queue_.front());
        queue_.pop_front();
        // Marks the callback as running after it has left the queue; otherwise FlushCallbacks
        // would see an empty queue and return too early.
        callbackThreadBusy_ = true;
        lock.unlock();
        callback();
        lock.lock();
        callbackThreadBusy_ = false;
        // Wakes FlushCallbacks, which waits on the same condition variable as this loop.
        queueChanged_.notify_all();
    }
}

// Must not be called from a callback on the callback thread: the busy flag stays set until that
// callback returns, so the wait would not end. Without that thread queue_ stays empty and this
// returns at once.
void AudioSystem::FlushCallbacks() {
    std::unique_lock lock(queueMutex_);
    queueChanged_.wait(lock, [this] { return queue_.empty() && !callbackThreadBusy_; });
}

}  // namespace engine
