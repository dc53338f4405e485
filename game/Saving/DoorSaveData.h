#pragma once
#include "game/Saving/SaveData.h"

namespace game {

/// A door's saved state.
class DoorSaveData : public SaveData {
public:
    DoorSaveData() = default;
    explicit DoorSaveData(bool locked) : Locked(locked) {}

    bool Locked = false;

    bool operator==(const DoorSaveData&) const = default;
};

}  // namespace game
