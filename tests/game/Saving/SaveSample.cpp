#include "tests/game/Saving/SaveSample.h"

namespace savetest {

game::GameSave BuildSampleSave() {
    game::InstanceSave lake;
    lake.npcSaves["Goose"] = game::NPCUnitData({4.0f, 0.0f, -1.0f}, "conv_goose");
    lake.npcSaves["Heron"] = game::NPCUnitData({0.0f, 0.0f, 0.0f}, "");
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
    save.InstanceSaves = {{"Velt2_Lake", lake}, {"Velt2_Reception", game::InstanceSave()}};
    save.inventory = {{"Item_BirthdayLetter", 1}, {"Word_Lantern", 3}};
    save.conversationStarts = {{"ACT1_lake", ""}, {"ACT1_reception", "section_2"}};
    save.conversationPlays = {{"ACT1_lake", 0}, {"ACT1_reception", 2}};
    game::DeductionWorkSave work;
    work.currentWords = {"Word_Velt", "", "Word_Lantern"};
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
    save.achievements = {"Achievement.Scream", "Achievement.Time"};
    save.interrogationSaves = {{"Questions_Cat", {true, false}}};
    save.achievementProgress = {1, 0, 4, 2};
    save.hintSaves = {{"Velt2_deduction_reception", {false, true, true}}};
    return save;
}

}  // namespace savetest
