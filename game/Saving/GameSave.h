#pragma once
// GameSave: the whole-game record in the save slot and in the preset saves. Built from the live
// state of every subsystem; applying it (Load) starts the change into the saved area and hands
// each part back to its owner. The record and the live stores never share containers: building
// copies the stores in, applying copies them out, so play after a load cannot change a record
// that is kept (SaveService::Saves) and a kept record cannot change the live game.
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/OrderedMap.h"
#include "engine/core/OrderedSet.h"
#include "game/BoolsAndChecks/StateBoolData.h"
#include "game/Gameplay/PlayerSystems/Deductions/DeductionWorkSave.h"
#include "game/Saving/InstanceSave.h"
#include "game/UI/Scripts/SuspectMenu/SuspectCharacter.h"

namespace game {

class GameSave {
public:
    /// An empty record, filled by reading a stream or by a preset description.
    GameSave() = default;
    /// A record of the live game, for the slot (or preset) `id`.
    explicit GameSave(const std::string& id);

    /// Applies the record: the act-3 repair, the area change, then every store in turn.
    void Load();
    /// "en-US" when the settings language is "English", else "de-DE".
    static std::string GetCultureKey();
    /// The invariant culture's general pattern: "MM/dd/yyyy HH:mm:ss".
    static std::string FormatDateAndTime(const std::tm& localTime);

    bool operator==(const GameSave& other) const;

    template <class Value>
    using Map = engine::OrderedMap<std::string, Value>;

    // The 18 saved fields (SaveSchema names them in the stream). Maps and the set keep the order
    // their keys were added in, as the live stores do. The two conversation maps can be missing
    // from a save, which then leaves every conversation as it is; a missing store of any other
    // kind loads as empty.
    std::string Id;
    std::string Version;
    std::string DateAndTime;
    glm::vec3 PlayerPosition{0.0f};
    int CurrentRoom = 0;
    std::string CurrentInstance;
    Map<InstanceSave> InstanceSaves;
    Map<int> inventory;
    std::optional<Map<std::string>> conversationStarts;
    std::optional<Map<int>> conversationPlays;
    Map<DeductionWorkSave> deductionSheets;
    Map<SuspectCharacter> suspectCharacters;
    std::vector<std::string> completedInspections;
    std::vector<StateBoolData> bools;
    engine::OrderedSet<std::string> achievements;
    Map<std::vector<bool>> interrogationSaves;
    std::vector<int> achievementProgress;
    Map<std::vector<bool>> hintSaves;

private:
    void FillPlayerPosition();
    void FillStores();
    void RepairAct3StillInTent();
};

}  // namespace game
