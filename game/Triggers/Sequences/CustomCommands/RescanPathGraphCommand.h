#pragma once
// RescanPathGraphCommand: measures the walkable ground again after props or doors changed it.
#include "engine/data/Fields.h"
#include "game/Triggers/Sequences/CustomCommand.h"

namespace game {

class RescanPathGraphCommand : public CustomCommand {
public:
    static void Describe(engine::Fields<RescanPathGraphCommand>&) {}

    void Execute() override { FinishEarly(); }
    void FinishEarly() override;
};

}  // namespace game
