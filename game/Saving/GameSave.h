#pragma once
// GameSave: the whole-game record in the save slot and in the preset saves. Built from the live
// state of every subsystem; applying it (Load) starts the change into the saved area and hands
// each part back to its owner. The record and the live stores never share containers: building
// copies the stores in, applying copies them out, so play after a load cannot change a record
// that is kept (SaveService::Saves) and a kept record cannot change the live game.
#include <ctime>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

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

    // The 18 saved fields, in the order the stream holds them.
    std::string Id;
    std::string Version;
    std::string DateAndTime;
    glm::vec3 PlayerPosition{0.0f};
    int CurrentRoom = 0;
    std::string CurrentInstance;
    std::map<std::string, InstanceSave> InstanceSaves;
    std::map<std::string, int> inventory;
    std::map<std::string, std::string> conversationStarts;
    std::map<std::string, int> conversationPlays;
    std::map<std::string, DeductionWorkSave> deductionSheets;
    std::map<std::string, SuspectCharacter> suspectCharacters;
    std::vector<std::string> completedInspections;
    std::vector<StateBoolData> bools;
    std::set<std::string> achievements;
    std::map<std::string, std::vector<bool>> interrogationSaves;
    std::vector<int> achievementProgress;
    std::map<std::string, std::vector<bool>> hintSaves;

private:
    void FillPlayerPosition();
    void FillStores();
    void RepairAct3StillInTent();
    void LoadInventory() const;
};

}  // namespace game
