/*
 * Ends the owning trigger shortly after the crocodile finishes its path. Execute starts a timeout
 * and subscribes to OnFinishPath; whichever fires first calls FinishPath, which drops the other
 * and schedules EndTrigger. A skip enters at FinishPath directly.
 */
#include "game/Triggers/Sequences/CustomCommands/WaitForCroc.h"

#include "engine/core/Log.h"
#include "engine/data/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/Gameplay/Units/CrocUnit.h"
#include "game/Triggers/Sequences/Commands/PlayCustomCommand.h"
#include "game/Triggers/Sequences/SequenceTrigger.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(WaitForCroc)

void WaitForCroc::OnDestroy() { StopListening(); }

void WaitForCroc::Execute() {
    _waitTween.Kill();
    CrocUnit* croc = CrocUnit::Instance.get();
    // Nothing to wait for, so only the end delay applies.
    if (!croc || !croc->OnPath) {
        FinishPath();
        return;
    }
    // Arriving after 1.2 s ends the trigger at 1.35 s; never arriving ends it at 2.15 s, in real
    // time.
    _waitTween =
        engine::Tweens::DelayedCall(kLongestWait, [this] { FinishPath(); }, engine::TweenTime::Unscaled).SetLink(this);
    croc->OnFinishPath.Remove(this, &WaitForCroc::FinishPath);
    croc->OnFinishPath.Add(this, &WaitForCroc::FinishPath);
}

void WaitForCroc::FinishPath() {
    StopListening();
    engine::Tweens::DelayedCall(kEndDelay, [this] { EndTrigger(); }, engine::TweenTime::Unscaled).SetLink(this);
}

void WaitForCroc::StopListening() {
    _waitTween.Kill();
    if (CrocUnit* croc = CrocUnit::Instance.get()) croc->OnFinishPath.Remove(this, &WaitForCroc::FinishPath);
}

void WaitForCroc::EndTrigger() const {
    auto* command = GetComponent<PlayCustomCommand>();
    SequenceTrigger* trigger = command ? command->Trigger() : nullptr;
    if (trigger) trigger->End();
    else engine::Log::Error("WaitForCroc on " + name() + " finds no sequence command beside it to end");
}

}  // namespace game
