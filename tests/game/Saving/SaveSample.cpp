#include "tests/game/Saving/SaveSample.h"

namespace savetest {

// Keys are not in sorted order: the save keeps the order they were added in.
game::GameSave BuildSampleSave() {
    game::InstanceSave lake;
    lake.npcSaves["Heron"] = game::NPCUnitData({0.0f, 0.0f, 0.0f}, "");
    lake.npcSaves["Goose"] = game::NPCUnitData({4.0f, 0.0f, -1.0f}, "conv_goose");
    lake.onEnterSaves["JettyVolume"] = game::OnEnterData(true, false);
    lake.doorSaves["HutDoor"] = game::DoorSaveData(true);
    lake.pushObjSaves["velt2_lak_beachBall01"] = game::PushableUnitData({1.0f, 2.0f, 3.5f}, {0.0f, 90.0f, -45.25f});

    game::GameSave save;
    save.Id = "0";
    save.Version = "0.1.0";
    save.DateAndTime = "06/30/2025 14:05:09";
    save.PlayerPosition = {1.5f, -2.25f, 100.125f};
    save.CurrentRoom = 0;
    save.CurrentInstance = "Velt2_Reception";
    save.InstanceSaves = {{"Velt2_Reception", game::InstanceSave()}, {"Velt2_Lake", lake}};
    save.inventory = {{"Word_Lantern", 3}, {"Item_BirthdayLetter", 1}};
    save.conversationStarts = game::GameSave::Map<std::string>{{"ACT1_lake", ""}, {"ACT1_reception", "section_2"}};
    save.conversationPlays = game::GameSave::Map<int>{{"ACT1_reception", 2}, {"ACT1_lake", 0}};
    game::DeductionWorkSave work;
    work.currentWords = {"Word_Velt", "", "Word_Lantern"};  // an empty blank is saved as none
    save.deductionSheets = {{"Velt2_deduction_reception", work}};
    game::SuspectCharacter beaver("Word_FirstName_BeaverMom", "");
    beaver.isMet = true;
    beaver.foundsAttributes = {true, false, true};
    save.suspectCharacters = {{"Velt2_CharBeaverMom", beaver}};
    save.completedInspections = {"velt2_InspectionObject_GuestBook", "InspectionObject_Croc"};
    game::StateBoolData met;
    met.Value = true;
    met.Description = "Caf\u00e9 s\u00fc\u00df \u20ac \u4e2d";
    met.Name = "b_velt2_met_beavers";
    game::StateBoolData act3;
    act3.Name = "b_velt2_act3";
    save.bools = {met, act3};
    save.achievements = {"Achievement.Time", "Achievement.Scream"};
    save.interrogationSaves = {{"Questions_Cat", {true, false}}};
    save.achievementProgress = {1, 0, 4, 2};
    save.hintSaves = {{"Velt2_deduction_reception", {false, true, true}}};
    return save;
}

}  // namespace savetest
