#pragma once
// TriggerService: the scene triggers by name, the one current trigger and InCutscene, the switch
// that says a scripted sequence started through the service is running. All its state is static.
//
// The registry is rebuilt whenever the service is enabled and after every scene load: every
// active object tagged "Trigger" with its trigger component, the first of a name winning.
// PlayTrigger makes the named trigger current, sets InCutscene and enables it (which starts it);
// OnTriggerEnded is raised when the current trigger ends, and at once, inside PlayTrigger, for a
// name that is missing or whose object is inactive.
#include <map>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"

namespace game {

class SequenceTrigger;

class TriggerService : public engine::Behaviour {
public:
    static constexpr const char* kTriggerTag = "Trigger";

    static engine::Ref<TriggerService> Instance;
    static engine::Event<> OnTriggerEnded;
    static engine::Event<> OnTriggerStarted;
    /// Absent until first built.
    static std::optional<std::map<std::string, engine::Ref<SequenceTrigger>>> Triggers;
    static bool InCutscene;
    static engine::Ref<SequenceTrigger> _currentTrigger;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    static void PlayTrigger(const std::string& triggerName);
    /// Runs the named trigger in its finished form at once; it does not become current.
    static void PlayAndSkipTrigger(const std::string& triggerName);
    static void KillCurrentTrigger(bool finishEarlyCommands);
    static void EndCurrentTrigger();
    static void FakeCutsceneStart();

private:
    static void LoadTriggers();
    void OnSceneLoaded(engine::Scene* scene, engine::LoadSceneMode mode);
    static SequenceTrigger* FindActiveTrigger(const std::string& triggerName);
    static void Finished();

    /// Finished as a handler of a trigger's Completed, removable copy by copy.
    struct FinishedHandler {
        void Run() { Finished(); }
    };
    static FinishedHandler _finishedHandler;
};

}  // namespace game
