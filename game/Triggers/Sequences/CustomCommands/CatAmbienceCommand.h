#pragma once
// CatAmbienceCommand: switches the cat's working noise; skipping the sequence switches it too.
#include "engine/data/Fields.h"
#include "game/Triggers/Sequences/CustomCommand.h"

namespace game {

class CatAmbienceCommand : public CustomCommand {
public:
    bool On = false;
    static void Describe(engine::Fields<CatAmbienceCommand>& f) { f("On", &CatAmbienceCommand::On); }

    void Execute() override;
    void FinishEarly() override;
};

}  // namespace game
