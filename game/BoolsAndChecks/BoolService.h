#pragma once
// BoolService: the story's flags and named conditions.
//
// Setup loads every flag asset under the resource folder "Bools" and every condition under
// "Checks" (sub-folders included). The live flags are copies of the assets' records, so writing
// a flag never changes its asset. An unknown flag reads false, cannot be set, and is reported to
// the development log; an unknown condition evaluates false without a message.
#include <string>
#include <unordered_map>
#include <vector>

#include "game/BoolsAndChecks/StateBool.h"
#include "game/BoolsAndChecks/StateBoolData.h"
#include "game/BoolsAndChecks/StateCheck.h"

namespace game {

class BoolService {
public:
    BoolService() = delete;

    static void Setup();
    static bool CheckBool(const std::string& name);
    static void SetBool(const std::string& name, bool newValue);
    static bool CheckCondition(const std::string& condition);
    /// A fresh copy of every live flag, in the order the flags were added.
    static std::vector<StateBoolData> Save();
    /// Replaces the live flags from a save; flags the save does not know start at their default.
    static void Load(const std::vector<StateBoolData>& saved);
    /// Forgets every flag and condition, as before Setup.
    static void Reset();

    static std::unordered_map<std::string, StateCheck*> _checks;
    static std::vector<StateBool*> bools;
    static std::vector<StateCheck*> checks;

private:
    static StateBoolData* FindLive(const std::string& name);
    static void AddLive(const StateBoolData& record);
    static void AddAssetDefault(StateBool& asset);
    static void ClearLive();

    /// The live flags in the order they were added (the order Save writes them), and their index.
    static std::vector<StateBoolData> _runtimeBools;
    static std::unordered_map<std::string, std::size_t> runtimeIndex_;  // name -> _runtimeBools index
};

}  // namespace game
