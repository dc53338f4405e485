/*
 * Finds triggers by name, starts them and reports their start and end through two static events.
 * PlayTrigger takes a trigger from the registry, or from the scene when the registry has none, and
 * hooks Finished to its Completed event. When that is raised, Finished unhooks itself, clears
 * _currentTrigger and InCutscene and raises OnTriggerEnded. PlayAndSkipTrigger stays outside that
 * path: it sets no current trigger and hooks nothing.
 */
#include "game/Triggers/Sequences/TriggerService.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RunStatics.h"
#include "engine/data/TypeRegistry.h"
#include "game/Triggers/Sequences/SequenceTrigger.h"
#include "game/Utility/DebugService.h"
#include "game/Utility/ServiceSingleton.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(TriggerService)

engine::Ref<TriggerService> TriggerService::Instance;
engine::Event<> TriggerService::OnTriggerEnded;
engine::Event<> TriggerService::OnTriggerStarted;
std::optional<std::map<std::string, engine::Ref<SequenceTrigger>>> TriggerService::Triggers;
bool TriggerService::InCutscene = false;
engine::Ref<SequenceTrigger> TriggerService::_currentTrigger;
TriggerService::FinishedHandler TriggerService::_finishedHandler;

CASEBOOK_RESET_EACH_RUN([] {
    TriggerService::OnTriggerEnded.Clear();
    TriggerService::OnTriggerStarted.Clear();
    TriggerService::Triggers.reset();
    TriggerService::InCutscene = false;
    TriggerService::_currentTrigger.reset();
})

namespace {

std::string NotFoundWarning(const std::string& name) {
    return "Warning! Trigger was not found!! Check your trigger name: |" + name + "|";
}

}  // namespace

void TriggerService::Awake() { ClaimInstance(Instance, this); }

void TriggerService::OnEnable() {
    // A component that did not become Instance must not rebuild the shared registry or listen for
    // scene loads.
    if (Instance.get() != this) return;
    LoadTriggers();
    engine::SceneManager::sceneLoaded().Add(this, &TriggerService::OnSceneLoaded);
}

void TriggerService::OnDisable() { engine::SceneManager::sceneLoaded().Remove(this, &TriggerService::OnSceneLoaded); }

void TriggerService::OnSceneLoaded(engine::Scene* /*scene*/, engine::LoadSceneMode /*mode*/) { LoadTriggers(); }

void TriggerService::LoadTriggers() {
    Triggers.emplace();
    for (engine::GameObject* object : engine::GameObject::FindGameObjectsWithTag(kTriggerTag)) {
        // Only objects that have a trigger are stored, so a tagged object without one does not
        // block a later object of the same name.
        if (Triggers->contains(object->name())) continue;
        SequenceTrigger* trigger = object->GetComponent<SequenceTrigger>();
        if (!trigger) {
            engine::Log::Error("object " + object->path() + " is tagged \"Trigger\" but has no trigger");
            continue;
        }
        Triggers->emplace(object->name(), trigger);
    }
}

SequenceTrigger* TriggerService::FindActiveTrigger(const std::string& triggerName) {
    engine::GameObject* object = engine::GameObject::Find(triggerName);
    return object ? object->GetComponent<SequenceTrigger>() : nullptr;
}

void TriggerService::PlayTrigger(const std::string& triggerName) {
    if (!Triggers) LoadTriggers();
    const auto registered = Triggers->find(triggerName);
    // An entry can be present with an empty Ref; it is then looked up in the scene like an
    // unregistered name.
    if (registered != Triggers->end() && registered->second) {
        _currentTrigger = registered->second;
        if (!_currentTrigger->gameObject()->activeInHierarchy()) {
            DebugService::Log("Warning! Trigger GameObject was not active in hierarchy! Check your trigger: |" +
                              triggerName + "|");
            // Ends at once without OnTriggerStarted, so a listener can get an end with no start
            // before it.
            Finished();
            return;
        }
    } else {
        // A name that finds an object without a trigger is treated as missing, so a waiting
        // conversation still goes on.
        SequenceTrigger* found = triggerName.find('/') == std::string::npos ? FindActiveTrigger(triggerName) : nullptr;
        // A name containing a slash is not searched for in the scene, so it must be registered to
        // play.
        if (!found) {
            DebugService::Log(NotFoundWarning(triggerName));
            Finished();
            return;
        }
        _currentTrigger = found;
    }
    SequenceTrigger& trigger = *_currentTrigger;
    OnTriggerStarted.Invoke();
    InCutscene = true;
    trigger.setEnabled(true);
    trigger.Completed.Add(&_finishedHandler, &FinishedHandler::Run);
}

void TriggerService::PlayAndSkipTrigger(const std::string& triggerName) {
    if (!Triggers) LoadTriggers();
    const auto registered = Triggers->find(triggerName);
    if (registered == Triggers->end() || !registered->second) {
        DebugService::Log(NotFoundWarning(triggerName));
        return;
    }
    SequenceTrigger& trigger = *registered->second;
    // The sequence is built only so that Kill can jump it to its end and finish the commands
    // early; the component is not enabled here.
    trigger.CreateSequence(trigger.EndsOnSequenceFinish);
    trigger.Kill(true);
}

void TriggerService::KillCurrentTrigger(bool finishEarlyCommands) {
    if (_currentTrigger) _currentTrigger->Kill(finishEarlyCommands);
}

void TriggerService::EndCurrentTrigger() {
    if (_currentTrigger) _currentTrigger->End();
}

void TriggerService::FakeCutsceneStart() {
    // Set before the event, so listeners already read true; PlayTrigger raises the event first.
    InCutscene = true;
    OnTriggerStarted.Invoke();
}

void TriggerService::Finished() {
    if (_currentTrigger) _currentTrigger->Completed.Remove(&_finishedHandler, &FinishedHandler::Run);
    // Cleared before the event is raised, so a listener that plays the next trigger from it does
    // not have its new state wiped.
    _currentTrigger.reset();
    InCutscene = false;
    OnTriggerEnded.Invoke();
}

}  // namespace game
