#pragma once
// InstanceSnapshot: taking and restoring an area snapshot (InstanceSave) from and into the live
// savable objects of the loaded scenes, through their registries.
#include "game/Saving/InstanceSave.h"

namespace game {

class InstanceSnapshot {
public:
    InstanceSnapshot() = delete;

    /// A snapshot of every live registered object, in the order trigger volumes, characters,
    /// doors, pushable props.
    static InstanceSave Take();
    /// Hands each record to the live object of its name, in the same order; a record whose
    /// object is not there is logged and skipped. Objects without a record keep their state.
    static void Restore(const InstanceSave& save);
};

}  // namespace game
