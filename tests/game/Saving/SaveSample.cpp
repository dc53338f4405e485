/*
 * Builds two fixed save records in memory for tests to write, read back and compare with ==. The
 * first sets its values by hand; the second takes a copy of the first and grows it with loops
 * whose values come from the loop index alone. Neither function touches files, the clock or the
 * live game, so repeated calls return equal records. A changed value changes the bytes a save of
 * the record produces.
 */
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
    // The two conversation maps are optional fields, so the map type is spelled out here to make a
    // present map rather than an absent one.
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
    // In UTF-8 the accented letters and the sharp s take two bytes, the euro sign and the last
    // character three, so the byte length differs from the character count.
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

game::GameSave BuildBusySave() {
    game::GameSave save = BuildSampleSave();
    // Leaves one conversation map absent while conversationPlays stays present, so both states
    // occur in the same record.
    save.conversationStarts.reset();
    for (int a = 0; a < 12; ++a) {
        game::InstanceSave area;
        const float f = static_cast<float>(a);
        // Area a holds a characters and 12 - a volumes: a = 0 gives none and 12, a = 11 gives 11
        // and one.
        for (int i = 0; i < a; ++i) area.npcSaves["NPC_" + std::to_string(i)] = game::NPCUnitData({f, -f, 0.5f}, i % 3 ? "conv" : "");
        for (int i = 0; i < 12 - a; ++i) area.onEnterSaves["Volume_" + std::to_string(i)] = game::OnEnterData(i % 2 == 0, i % 3 == 0);
        if (a % 2) area.doorSaves["Door"] = game::DoorSaveData(a % 4 == 1);
        for (int i = 0; i < a % 5; ++i) area.pushObjSaves["Prop_" + std::to_string(i)] = game::PushableUnitData({f, 1, 2}, {0, f, 0});
        save.InstanceSaves["Area_" + std::to_string(11 - a)] = area;
    }
    for (int i = 0; i < 300; ++i) {
        game::StateBoolData flag;
        flag.Name = "b_flag_" + std::to_string(i);
        flag.Description = i % 7 ? "" : std::string(200 + i, 'd');
        flag.Value = i % 3 == 0;
        save.bools.push_back(flag);
        save.inventory["Word_" + std::to_string(299 - i)] = i;
        save.achievements.insert("Achievement." + std::to_string(i % 40));
    }
    for (int i = 0; i < 20; ++i) {
        game::DeductionWorkSave work;
        // Lengths run from 0 to 5. The next line writes index 1 only for lengths 3 to 5, so i = 3
        // gives a blank, "Word_3" and a blank.
        work.currentWords.assign(static_cast<std::size_t>(i % 6), "");
        if (i % 6 > 2) work.currentWords[1] = "Word_" + std::to_string(i);
        work.Completed = i % 4 == 0;
        save.deductionSheets["Deduction_" + std::to_string(i)] = work;
        save.hintSaves["Deduction_" + std::to_string(i)] = std::vector<bool>(static_cast<std::size_t>(i % 4), true);
    }
    save.interrogationSaves["Questions_Empty"] = {};
    // Replaces the two inspections of the sample with 70 equal texts.
    save.completedInspections.assign(70, "Inspection");
    return save;
}

}  // namespace savetest
