#pragma once
#include "game/Saving/SaveData.h"

namespace game {

/// A trigger volume's saved state: whether it is switched on and whether it has fired.
class OnEnterData : public SaveData {
public:
    OnEnterData() = default;
    OnEnterData(bool on, bool hasTriggered) : On(on), HasTriggered(hasTriggered) {}

    bool On = false;
    bool HasTriggered = false;

    bool operator==(const OnEnterData&) const = default;
};

}  // namespace game
