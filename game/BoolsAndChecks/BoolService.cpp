/*
 * Keeps the live flags in a vector, for a stable save order, with a map from name to position for
 * lookups. Both change together through AddLive and ClearLive, and must stay in step. Setup comes
 * before Load, because Load takes the defaults for flags absent from the save from the assets that
 * Setup loaded.
 */
#include "game/BoolsAndChecks/BoolService.h"

#include "engine/core/Log.h"
#include "engine/core/RunStatics.h"
#include "game/Utility/DebugService.h"
#include "engine/data/ResourceDatabase.h"

namespace game {

std::vector<StateBoolData> BoolService::_runtimeBools;
std::unordered_map<std::string, StateCheck*> BoolService::_checks;
std::vector<StateBool*> BoolService::bools;
std::vector<StateCheck*> BoolService::checks;
std::unordered_map<std::string, std::size_t> BoolService::runtimeIndex_;

CASEBOOK_RESET_EACH_RUN([] { BoolService::Reset(); })

void BoolService::Setup() {
    ClearLive();
    bools = engine::Resources::LoadAll<StateBool>("Bools");
    for (StateBool* asset : bools) AddAssetDefault(*asset);

    _checks.clear();
    checks = engine::Resources::LoadAll<StateCheck>("Checks");
    for (StateCheck* check : checks) _checks.emplace(check->assetName(), check);
}

bool BoolService::CheckBool(const std::string& name) {
    const StateBoolData* live = FindLive(name);
    if (!live) {
        DebugService::Log("Bool service does not contain bool: " + name);
        return false;
    }
    return live->Value;
}

void BoolService::SetBool(const std::string& name, bool newValue) {
    StateBoolData* live = FindLive(name);
    if (!live) {
        DebugService::Log("Bool service does not contain bool: " + name);
        return;
    }
    live->Value = newValue;
}

bool BoolService::CheckCondition(const std::string& condition) {
    const auto found = _checks.find(condition);
    // The condition is evaluated anew at each call, so it follows flag changes without any update
    // step.
    return found != _checks.end() && found->second->Output();
}

void BoolService::Reset() {
    ClearLive();
    _checks.clear();
    bools.clear();
    checks.clear();
}

std::vector<StateBoolData> BoolService::Save() { return _runtimeBools; }

void BoolService::Load(const std::vector<StateBoolData>& saved) {
    ClearLive();
    // Saved flags whose asset no longer exists are kept, so they are saved again later.
    for (const StateBoolData& record : saved) {
        if (FindLive(record.Name)) {
            // A save holding one flag twice would otherwise fail to load; the first value is kept.
            engine::Log::Warning("The save holds the flag " + record.Name + " twice; the first value is kept.");
            continue;
        }
        AddLive(record);
    }
    // Defaults go in after the saved records, so saved values win. In the reverse order each saved
    // flag with an asset would be dropped as a duplicate.
    for (StateBool* asset : bools)
        if (!FindLive(asset->assetName())) AddAssetDefault(*asset);
}

StateBoolData* BoolService::FindLive(const std::string& name) {
    const auto found = runtimeIndex_.find(name);
    // The pointer leads into the vector, so it must not be kept across AddLive or ClearLive.
    return found == runtimeIndex_.end() ? nullptr : &_runtimeBools[found->second];
}

void BoolService::AddLive(const StateBoolData& record) {
    // The size is read before the push, so it is the new record's own position: the third flag
    // gets index 2.
    runtimeIndex_.emplace(record.Name, _runtimeBools.size());
    _runtimeBools.push_back(record);
}

void BoolService::AddAssetDefault(StateBool& asset) {
    // The asset's name replaces the name in its record, so the flag is found under the same name
    // that Load checks.
    asset.data.Name = asset.assetName();
    AddLive(asset.data);
}

void BoolService::ClearLive() {
    _runtimeBools.clear();
    runtimeIndex_.clear();
}

}  // namespace game
