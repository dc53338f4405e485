#pragma once
// ReviewPopupCommand: asks the phone store for its rating prompt. Only the phone's platform
// manager has one; on any other platform the command does nothing.
#include "engine/data/Fields.h"
#include "game/Triggers/Sequences/CustomCommand.h"

namespace game {

class ReviewPopupCommand : public CustomCommand {
public:
    static void Describe(engine::Fields<ReviewPopupCommand>&) {}

    void Execute() override { FinishEarly(); }
    void FinishEarly() override;
};

}  // namespace game
