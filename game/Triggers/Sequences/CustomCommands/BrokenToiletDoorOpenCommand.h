#pragma once
// BrokenToiletDoorOpenCommand: the broken door that swings wide open with a bump. Skipping leaves
// the door where its swing has got to.
#include "engine/core/Transform.h"
#include "engine/data/Fields.h"
#include "engine/tween/Tween.h"
#include "game/Triggers/Sequences/CustomCommand.h"

namespace game {

class BrokenToiletDoorOpenCommand : public CustomCommand {
public:
    engine::Transform* door = nullptr;

    static void Describe(engine::Fields<BrokenToiletDoorOpenCommand>& f) {
        f("door", &BrokenToiletDoorOpenCommand::door);
    }

    void Execute() override;
    void FinishEarly() override {}

private:
    engine::Tween _openTween;
};

}  // namespace game
