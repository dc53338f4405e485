#pragma once
// OnEnterChangeRoom: a volume covering a room. When it fires, the camera changes smoothly to the
// room `RoomID`.
#include <string>

#include "engine/data/Fields.h"
#include "game/Triggers/OnEnterTriggers/OnEnterTrigger.h"

namespace game {

class OnEnterChangeRoom : public OnEnterTrigger {
public:
    std::string RoomID;

    static void Describe(engine::Fields<OnEnterChangeRoom>& f) {
        f.Inherit<OnEnterTrigger>();
        f("RoomID", &OnEnterChangeRoom::RoomID);
    }

protected:
    bool OnEnter() override;
};

}  // namespace game
