#pragma once
// AudioEmitter: a component that plays one event at its object's position. SetEvent points it at
// an event (stopping whatever it played); Play starts a new instance, which follows the object
// while it plays (positions are sent in Update, frame step 5); Stop ends it with its fade-out.
// Disabling the component or its object stops the sound. An unknown event plays nothing.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/data/Fields.h"

namespace engine {

class AudioEventInstance;

class AudioEmitter : public Behaviour {
public:
    std::string eventPath;
    static void Describe(Fields<AudioEmitter>& f) { f("event", &AudioEmitter::eventPath); }

    void SetEvent(const std::string& path);
    void Play();
    void Stop();
    bool IsPlaying() const;
    /// Sets a parameter of the instance that plays; nothing when none plays.
    void SetParameter(const std::string& name, float value);
    const std::shared_ptr<AudioEventInstance>& Instance() const { return instance_; }

    void Update() override;
    void OnDisable() override;

private:
    std::shared_ptr<AudioEventInstance> instance_;
};

}  // namespace engine
