#pragma once

namespace game {

/// The base of every per-object record of an area snapshot (doors, trigger volumes, characters,
/// pushable props). It holds nothing itself.
class SaveData {
public:
    bool operator==(const SaveData&) const = default;
};

}  // namespace game
