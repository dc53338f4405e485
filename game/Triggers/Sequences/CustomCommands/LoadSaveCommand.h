#pragma once
// LoadSaveCommand: loads a preset save half a second (of real time) after its step. Skipping the
// sequence after the step loads it again; a skip within the half second replaces the waiting load
// rather than adding a second one.
#include <string>

#include "engine/data/Fields.h"
#include "engine/tween/Tween.h"
#include "game/Triggers/Sequences/CustomCommand.h"

namespace game {

class LoadSaveCommand : public CustomCommand {
public:
    static constexpr float kLoadDelay = 0.5f;

    std::string saveName = "newSave";

    static void Describe(engine::Fields<LoadSaveCommand>& f) { f("saveName", &LoadSaveCommand::saveName); }

    void Execute() override { FinishEarly(); }
    void FinishEarly() override;

private:
    engine::Tween _pendingLoad;
};

}  // namespace game
