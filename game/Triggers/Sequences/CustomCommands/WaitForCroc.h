#pragma once
// WaitForCroc: holds its trigger until the crocodile has caught up (2 s at the most), then ends it
// 0.15 s later. It sits on the same object as the PlayCustomCommand that runs it, and its trigger
// does not end by itself when its sequence finishes.
#include "engine/data/Fields.h"
#include "engine/tween/Tween.h"
#include "game/Triggers/Sequences/CustomCommand.h"

namespace game {

class WaitForCroc : public CustomCommand {
public:
    static constexpr float kLongestWait = 2.0f;
    static constexpr float kEndDelay = 0.15f;

    static void Describe(engine::Fields<WaitForCroc>&) {}

    void OnDestroy() override;
    void Execute() override;
    void FinishEarly() override { FinishPath(); }

private:
    void FinishPath();
    void EndTrigger() const;
    void StopListening();

    engine::Tween _waitTween;
};

}  // namespace game
