// Every condition class against a small authored world: flags, owned items, stored deductions,
// named characters and conversation play counts, alone, negated, empty and nested.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/ResourceDatabase.h"
#include "game/BoolsAndChecks/BoolService.h"
#include "game/Dialogue/DialogueService.h"
#include "game/Interaction/DoorObject.h"
#include "game/Gameplay/PlayerSystems/Deductions/DeductionWordMenu.h"
#include "tests/game/BoolsAndChecks/StoryFlagsFixture.h"

namespace {

// One row is both a record to write and the answer expected from it. The name becomes the file
// name and the lookup key, so it must be unique; type and fields go into the JSON as they stand.
struct ConditionCase {
    const char* name;
    const char* type;
    const char* fields;
    bool expected;
};

// The answers follow from the fixture: b_on is true, b_off false, b_stray true but outside Bools,
// and two of item_letter are owned. Negation is applied to the combined answer, so an empty "and"
// list is true and its negated form false. An unknown operation gives false, which negate turns
// into true. CheckForItemInInventory for item_letter, GreaterThan 1, compares 2 > 1 and passes;
// LessThan 2 compares 2 < 2 and fails.
const ConditionCase kCases[] = {
    {"c_true", "CheckAlwaysTrue", "{}", true},
    {"c_false", "CheckAlwaysFalse", "{}", false},

    {"c_flag_on", "CheckBool", R"({"stateBool": "b_on"})", true},
    {"c_flag_on_negated", "CheckBool", R"({"stateBool": "b_on", "negate": true})", false},
    {"c_flag_in_subfolder", "CheckBool", R"({"stateBool": "b_off"})", false},
    {"c_flag_outside_bools", "CheckBool", R"({"stateBool": "b_stray"})", false},
    {"c_flag_outside_bools_negated", "CheckBool", R"({"stateBool": "b_stray", "negate": true})", true},
    {"c_flag_unset_reference", "CheckBool", "{}", false},

    {"c_and_all_on", "CheckAllAnd", R"({"stateBools": ["b_on", "b_on"]})", true},
    {"c_and_one_off", "CheckAllAnd", R"({"stateBools": ["b_on", "b_off"]})", false},
    {"c_and_empty", "CheckAllAnd", R"({"stateBools": []})", true},
    {"c_and_empty_negated", "CheckAllAnd", R"({"stateBools": [], "negate": true})", false},
    {"c_and_one_off_negated", "CheckAllAnd", R"({"stateBools": ["b_on", "b_off"], "negate": true})", true},

    {"c_or_one_on", "CheckAllOr", R"({"stateBools": ["b_off", "b_on"]})", true},
    {"c_or_all_off", "CheckAllOr", R"({"stateBools": ["b_off", "b_stray"]})", false},
    {"c_or_empty", "CheckAllOr", R"({"stateBools": []})", false},
    {"c_or_empty_negated", "CheckAllOr", R"({"stateBools": [], "negate": true})", true},

    {"c_multi_negated_off", "CheckBoolMulti", R"({"stateBools": [{"stateBool": "b_off", "negate": true}]})", true},
    {"c_multi_mixed", "CheckBoolMulti",
     R"({"stateBools": [{"stateBool": "b_on"}, {"stateBool": "b_off", "negate": true}]})", true},
    {"c_multi_one_fails", "CheckBoolMulti", R"({"stateBools": [{"stateBool": "b_on"}, {"stateBool": "b_off"}]})",
     false},
    {"c_multi_empty", "CheckBoolMulti", R"({"stateBools": []})", true},

    {"c_item_more_than_one", "CheckForItemInInventory", R"({"item": "item_letter", "operation": "GreaterThan", "count": 1})",
     true},
    {"c_item_fewer_than_two", "CheckForItemInInventory", R"({"item": "item_letter", "operation": "LessThan", "count": 2})",
     false},
    {"c_item_never_picked_up", "CheckForItemInInventory", R"({"item": "item_never", "operation": "Equal", "count": 0})",
     true},
    {"c_item_outside_catalogue", "CheckForItemInInventory",
     R"({"item": "item_uncatalogued", "operation": "Equal", "count": 0})", true},
    {"c_item_no_item", "CheckForItemInInventory", R"({"operation": "Equal", "count": 0})", true},
    {"c_item_unknown_operation", "CheckForItemInInventory", R"({"item": "item_letter", "operation": 3, "count": 2})",
     false},
    {"c_item_unknown_operation_negated", "CheckForItemInInventory",
     R"({"item": "item_letter", "operation": 7, "count": 2, "negate": true})", true},
    {"c_item_equal_negated", "CheckForItemInInventory",
     R"({"item": "item_letter", "operation": "Equal", "count": 2, "negate": true})", false},

    {"c_items_all_pass", "CheckForItemsInInventory",
     R"({"items": [{"item": "item_letter", "operation": "Equal", "count": 2},
                   {"item": "item_never", "operation": "GreaterThan", "count": 0, "negate": true}]})",
     true},
    {"c_items_one_fails", "CheckForItemsInInventory",
     R"({"items": [{"item": "item_letter", "operation": "Equal", "count": 2},
                   {"item": "item_never", "operation": "GreaterThan", "count": 0}]})",
     false},
    {"c_items_empty", "CheckForItemsInInventory", R"({"items": []})", true},

    {"c_deduction_done", "CheckCompleteDeduction", R"({"deduction": "ded_done"})", true},
    {"c_deduction_open", "CheckCompleteDeduction", R"({"deduction": "ded_open"})", false},
    {"c_deduction_open_negated", "CheckCompleteDeduction", R"({"deduction": "ded_open", "negate": true})", true},

    {"c_name_right", "CheckHasCharacterName", R"({"character": "char_named"})", true},
    {"c_name_swapped", "CheckHasCharacterName", R"({"character": "char_wrong"})", false},
    {"c_name_without_correct_words", "CheckHasCharacterName", R"({"character": "char_nameless"})", false},
    {"c_name_swapped_negated", "CheckHasCharacterName", R"({"character": "char_wrong", "negate": true})", true},

    {"c_conv_played", "CheckConversationPlays",
     R"({"conversation": "conv_played", "operation": "GreaterThan", "count": 0})", true},
    {"c_conv_never_played", "CheckConversationPlays",
     R"({"conversation": "conv_new", "operation": "GreaterThan", "count": 0})", false},
    {"c_conv_never_played_equal", "CheckConversationPlays",
     R"({"conversation": "conv_new", "operation": "Equal", "count": 0})", true},
    {"c_conv_played_twice_negated", "CheckConversationPlays",
     R"({"conversation": "conv_played", "operation": "Equal", "count": 2, "negate": true})", false},

    {"c_multichecks_all", "CheckMultiChecksAnd", R"({"stateChecks": ["c_true", "c_flag_on", "c_item_more_than_one"]})",
     true},
    {"c_multichecks_one_fails", "CheckMultiChecksAnd", R"({"stateChecks": ["c_true", "c_deduction_open"]})", false},
    {"c_multichecks_outside_checks", "CheckMultiChecksAnd", R"({"stateChecks": ["c_true", "c_stray_true"]})", false},
    {"c_multichecks_empty", "CheckMultiChecksAnd", R"({"stateChecks": []})", true},
    {"c_multichecks_nested", "CheckMultiChecksAnd",
     R"({"stateChecks": ["c_multichecks_all", "c_multi_mixed", "c_or_one_on", "c_name_right"]})", true},
    {"c_multichecks_nested_failing", "CheckMultiChecksAnd",
     R"({"stateChecks": ["c_multichecks_all", "c_multichecks_one_fails"]})", false},
};

// Extends the shared world with one record per table row, plus a few that are kept out of the
// table because they need a test of their own.
class Conditions : public testsupport::StoryFlagsFixture {
protected:
    void SetUp() override {
        // The records have to be on disk before SetupWorld, which loads the conditions; one
        // written later would not be found by name.
        for (const ConditionCase& c : kCases) Record(std::string("Checks/") + c.name + ".json", c.type, c.fields);
        // This condition would answer true if it were evaluated, so a false for its name shows
        // that it was not found, and not that it failed.
        Record("Elsewhere/c_stray_true.json", "CheckAlwaysTrue");
        // These two list each other. They sit in a subfolder of Checks, so they are loaded with
        // the rest, but outside kCases, whose test accepts no error lines.
        Record("Checks/Loop/c_loop_a.json", "CheckMultiChecksAnd", R"({"stateChecks": ["c_true", "c_loop_b"]})");
        Record("Checks/Loop/c_loop_b.json", "CheckMultiChecksAnd", R"({"stateChecks": ["c_loop_a"]})");
        SetupWorld();
    }
};

}  // namespace

// Rows that go through an odd path are covered as well. item_uncatalogued has a stored count of 5
// but is not in the inventory's item list, and a condition asking for a count equal to 0 holds.
// c_stray_true is an always-true condition outside Checks, and a list naming it fails.
TEST_F(Conditions, EveryClassAnswersByNameAndByReference) {
    engine::LogCapture log;
    for (const ConditionCase& c : kCases) {
        SCOPED_TRACE(c.name);
        // The first expectation goes through the service by name, the second calls Output on the
        // loaded asset. Both routes must agree, since scenes and other conditions may use either.
        EXPECT_EQ(game::BoolService::CheckCondition(c.name), c.expected);
        const auto* check = engine::Resources::Load<game::StateCheck>(c.name);
        ASSERT_NE(check, nullptr);
        EXPECT_EQ(check->Output(), c.expected);
    }
    // Only the Error level is rejected here; lines of a lower level do not fail the test.
    for (const auto& line : log.lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

TEST_F(Conditions, FollowTheLiveFlagsAndStoresOnEveryCall) {
    EXPECT_FALSE(game::BoolService::CheckCondition("c_and_one_off"));
    // Nothing is reloaded between the two calls, so the changed answer shows that the flags are
    // read at evaluation time and no result is kept from before.
    game::BoolService::SetBool("b_off", true);
    EXPECT_TRUE(game::BoolService::CheckCondition("c_and_one_off"));

    // c_multichecks_one_fails lists c_true and c_deduction_open. Completing ded_open turns the
    // second one true, so the change is seen through a nested condition too.
    game::DeductionWordMenu::currentAnswers["ded_open"].Completed = true;
    EXPECT_TRUE(game::BoolService::CheckCondition("c_multichecks_one_fails"));

    // The condition asks for more than 0 plays, so moving conv_new to 1 is just enough: 1 > 0.
    game::DialogueService::_conversationDict["conv_new"].Plays = 1;
    EXPECT_TRUE(game::BoolService::CheckCondition("c_conv_never_played"));
}

TEST_F(Conditions, AFlagOutsideBoolsIsReportedToTheDevelopmentLogAsMissing) {
    engine::LogCapture log(true);
    EXPECT_FALSE(game::BoolService::CheckCondition("c_flag_outside_bools"));
    // b_stray has a loadable asset with the value true, yet the answer is false, because the live
    // table holds flags from Bools and is looked up by name.
    EXPECT_TRUE(log.ContainsDev("Bool service does not contain bool: b_stray"));
}

// This differs from flags: an unknown flag leaves a line in the development log, whereas an
// unknown condition leaves nothing in either log. A misspelt condition name therefore shows itself
// only as a false answer.
TEST_F(Conditions, AnUnknownConditionIsFalseAndSilent) {
    engine::LogCapture log(true);
    EXPECT_FALSE(game::BoolService::CheckCondition("c_no_such_condition"));
    EXPECT_FALSE(game::BoolService::CheckCondition("c_stray_true")) << "only conditions in Checks are found by name";
    EXPECT_TRUE(log.lines().empty());
    EXPECT_TRUE(log.devLines().empty());
}

TEST_F(Conditions, OperationsCompareOwnedCountsToTheAuthoredCount) {
    using Op = game::StateCheck::StateOperation;
    // Each operation gets a pair that passes and one that just misses, such as 2 < 2. The last two
    // rows use values on either side of the enumeration with equal counts, so treating an unknown
    // operation as Equal would be noticed.
    struct Row {
        Op op;
        int first, second;
        bool expected;
    } const rows[] = {{Op::LessThan, 1, 2, true},     {Op::LessThan, 2, 2, false},   {Op::Equal, 2, 2, true},
                      {Op::Equal, 1, 2, false},       {Op::GreaterThan, 3, 2, true}, {Op::GreaterThan, 2, 2, false},
                      {static_cast<Op>(-1), 1, 1, false}, {static_cast<Op>(3), 1, 1, false}};
    for (const Row& row : rows)
        EXPECT_EQ(game::StateCheck::CalculateOperation(row.op, row.first, row.second), row.expected)
            << static_cast<int>(row.op) << " " << row.first << " " << row.second;
}

// c_loop_a lists c_true and c_loop_b, and c_loop_b lists c_loop_a again. Without a guard, Output
// would call itself until the stack ran out.
TEST_F(Conditions, AConditionThatListsItselfIsFalseAndLoggedInsteadOfRecursingForever) {
    engine::LogCapture log;
    EXPECT_FALSE(game::BoolService::CheckCondition("c_loop_a"));
    EXPECT_TRUE(log.Contains("Condition c_loop_a depends on itself"));
    // The second call checks that the guard is cleared afterwards. The answer is false again, as
    // the circle is still there.
    EXPECT_FALSE(game::BoolService::CheckCondition("c_loop_a")) << "the guard resets after each evaluation";
}

TEST_F(Conditions, ADoorUnlocksWhenTheSceneStartsOnlyIfItsConditionHolds) {
    // A null check stands for a component whose check field is left out. The row with c_false on
    // an unlocked door shows that a failing condition leaves the door as it was and does not lock
    // it.
    struct Case {
        const char* check;
        bool lockedBefore;
        bool lockedAfter;
    };
    const Case cases[] = {
        {"c_true", true, false},          {"c_false", true, true},  {"c_stray_true", true, true},
        {nullptr, true, true},            {"c_false", false, false},
    };
    // Scenes are loaded additively, so earlier doors are still there. The running number keeps the
    // names apart; with a shared name, Find could return a door from a previous row.
    int index = 0;
    for (const Case& c : cases) {
        const std::string name = "Door" + std::to_string(index++);
        // The fragment starts with a comma because it is placed after the door field. For a null
        // check it is empty, which keeps the JSON valid and the field unset.
        const std::string check = c.check ? R"(, "check": ")" + std::string(c.check) + "\"" : "";
        LoadScene(name, R"({"objects": [{"name": ")" + name + R"(", "components": [
            {"type": "DoorObject", "fields": {"Locked": )" + (c.lockedBefore ? "true" : "false") + R"(}},
            {"type": "CheckDoorUnlockOnStart", "fields": {"door": ")" + name + "\"" + check + "}}]}]}",
                  engine::LoadSceneMode::Additive);
        // The lock is read straight after LoadScene, with no frame run in the test itself, so the
        // unlocking on start has to be finished by the time the load returns.
        const auto* door = engine::GameObject::Find(name)->GetComponent<game::DoorObject>();
        EXPECT_EQ(door->Locked, c.lockedAfter) << name << " with " << (c.check ? c.check : "no condition");
    }
}

using ConditionLists = testsupport::StoryFlagsFixture;

// Uses the base fixture directly, which does not call SetupWorld by itself. That lets the test
// write its faulty records and open the log before anything is loaded.
TEST_F(ConditionLists, AListNamingAMissingFlagKeepsTheRestAndReadsTheMissingOneAsFalse) {
    struct Case {
        const char* name;
        const char* type;
        const char* fields;
        bool expected;
    };
    // Keeping the rest of a list matters in the "or" row: b_missing reads as false, but b_on after
    // it still makes the answer true. A missing condition in a list makes the whole list false.
    const Case cases[] = {
        {"c_and_on_missing", "CheckAllAnd", R"({"stateBools": ["b_on", "b_missing"]})", false},
        {"c_and_on_missing_negated", "CheckAllAnd", R"({"stateBools": ["b_on", "b_missing"], "negate": true})", true},
        {"c_or_missing_on", "CheckAllOr", R"({"stateBools": ["b_missing", "b_on"]})", true},
        {"c_or_missing_only", "CheckAllOr", R"({"stateBools": ["b_missing"]})", false},
        {"c_multichecks_missing", "CheckMultiChecksAnd", R"({"stateChecks": ["c_missing"]})", false},
    };
    for (const Case& c : cases) Record(std::string("Checks/") + c.name + ".json", c.type, c.fields);
    // Must come before SetupWorld, because a reference to a missing record is reported when the
    // list is loaded.
    engine::LogCapture log;
    SetupWorld();
    // The second round repeats each evaluation, so the counts below would be too high if
    // evaluating a condition logged the missing name again.
    for (int round = 0; round < 2; ++round)
        for (const Case& c : cases) EXPECT_EQ(game::BoolService::CheckCondition(c.name), c.expected) << c.name;
    // Four of the five rows name b_missing, one line for each; the fifth names c_missing and is
    // counted separately.
    EXPECT_EQ(log.Count("no record named 'b_missing'"), 4) << "once per list that names it, when it loads";
    EXPECT_EQ(log.Count("no record named 'c_missing'"), 1);
    // Items are numbered from zero: in ["b_on", "b_missing"] the missing name is item 1. The empty
    // place stays in the list as none, which is what makes the "and" false.
    EXPECT_TRUE(log.Contains(
        "c_and_on_missing.json: CheckAllAnd: field 'stateBools': item 1: no record named 'b_missing' (kept as none)"));
}
