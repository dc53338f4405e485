// Binding overrides: what they change, their JSON text, bad texts, and the change notice.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "tests/engine/input/InputTestAsset.h"
#include "tests/support/EngineFixture.h"

namespace {

// Loads the test asset and records the change notices about bound controls. Other kinds of notice
// are filtered out, so enabling a map does not disturb the counts in the tests.
class BindingOverrides : public testsupport::EngineFixture {
protected:
    BindingOverrides() : asset(inputtest::LoadAsset(engine())) {
        engine().Get<engine::InputSystem>().onActionChange.Add([this](const engine::InputActionChange& change) {
            if (change.kind == engine::InputActionChangeKind::BoundControlsChanged) changes.push_back(change);
        });
    }

    // Walks maps, actions and bindings in the asset's order and writes "id=path". The result does
    // not depend on the order in which overrides were applied, so tests can compare whole lists.
    std::vector<std::string> Overrides() const {
        std::vector<std::string> found;
        for (const auto& map : asset->actionMaps())
            for (const auto& action : map->actions())
                for (const auto& binding : action->bindings())
                    if (binding.HasOverride()) found.push_back(binding.id + "=" + binding.overridePath);
        return found;
    }

    engine::InputActionAsset* asset;
    std::vector<engine::InputActionChange> changes;
};

using Strings = std::vector<std::string>;

}  // namespace

TEST_F(BindingOverrides, AnOverrideMovesTheActionToAnotherControlAndSaysSo) {
    engine::InputAction& jump = *asset->FindAction("Jump");
    int presses = 0;
    jump.started.Add([&presses](const engine::InputActionCallbackContext&) { ++presses; });
    // The map is enabled before the override is applied, so the new control has to take effect on
    // an action that is already listening.
    asset->FindActionMap("Walk")->Enable();

    jump.ApplyBindingOverride(0, "<Keyboard>/f");
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].action, &jump);
    EXPECT_EQ(jump.bindings()[0].effectivePath(), "<Keyboard>/f");
    EXPECT_EQ(jump.bindings()[0].path, "<Keyboard>/space") << "the authored path stays";

    // The old key goes down and up within one frame and must not start the action; after that a
    // single press of F has to count exactly once.
    inputtest::Key(engine(), "Space", true);
    inputtest::Key(engine(), "Space", false);
    Step();
    EXPECT_EQ(presses, 0);
    inputtest::Key(engine(), "F", true);
    Step();
    EXPECT_EQ(presses, 1);

    jump.RemoveBindingOverride(0);
    EXPECT_EQ(jump.bindings()[0].effectivePath(), "<Keyboard>/space");
    // Index 9 is past the last binding, and the empty list below shows that the call left no
    // override behind.
    jump.ApplyBindingOverride(9, "<Keyboard>/g");  // no such binding: nothing
    EXPECT_TRUE(Overrides().empty());
}

TEST_F(BindingOverrides, TheJsonTextCarriesEveryOverrideThroughAFreshAsset) {
    asset->FindAction("Jump")->ApplyBindingOverride(1, "<Gamepad>/buttonEast");
    // Index 0 of Move is the composite itself, so index 1 is its first part, the binding with the
    // id b-up.
    asset->FindAction("Move")->ApplyBindingOverride(1, "<Keyboard>/upArrow");
    asset->FindAction("Back")->ApplyBindingOverride(0, "<Touchscreen>/touch9/tap");
    const Strings before = Overrides();
    const std::string text = asset->SaveBindingOverridesAsJson();

    asset->RemoveAllBindingOverrides();
    EXPECT_TRUE(Overrides().empty());
    // With nothing overridden the text is still a complete object with an empty list, not an empty
    // string.
    EXPECT_EQ(asset->SaveBindingOverridesAsJson(), R"({"bindings":[]})");

    // Applying and removing the overrides has already raised notices; without this the count of
    // one below could not hold.
    changes.clear();
    EXPECT_TRUE(asset->LoadBindingOverridesFromJson(text));
    EXPECT_EQ(Overrides(), before);
    // Compared with literals as well, since `before` alone would also match if nothing had been
    // recorded either time.
    EXPECT_EQ(Overrides(), (Strings{"b-jump-pad=<Gamepad>/buttonEast", "b-up=<Keyboard>/upArrow",
                                    "b-back-key=<Touchscreen>/touch9/tap"}));
    ASSERT_EQ(changes.size(), 1u) << "one notice for the whole load";
    EXPECT_EQ(changes[0].asset, asset);

    // The same text applies to another copy of the asset, which is what a restart sees.
    engine::InputActionAsset* other = inputtest::LoadAsset(engine(), "OtherInput");
    // Were both names to give the same object, the checks below would only read back what is
    // already applied to it.
    ASSERT_NE(other, asset);
    EXPECT_TRUE(other->LoadBindingOverridesFromJson(text));
    EXPECT_EQ(other->SaveBindingOverridesAsJson(), text);
}

TEST_F(BindingOverrides, RemovingPerMapLeavesTheOtherMapsOverrides) {
    asset->FindAction("Jump")->ApplyBindingOverride(0, "<Keyboard>/j");
    asset->FindAction("Back")->ApplyBindingOverride(0, "<Keyboard>/b");
    // Drops the notices of the two overrides above, so that the one left comes from the removal
    // and names its map.
    changes.clear();
    asset->FindActionMap("Menu")->RemoveAllBindingOverrides();
    EXPECT_EQ(Overrides(), (Strings{"b-jump-key=<Keyboard>/j"}));
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].map, asset->FindActionMap("Menu"));
}

TEST_F(BindingOverrides, BadTextIsLoggedAndLeavesNoOverrides) {
    // One text is not JSON, two are JSON but no object, one has bindings that are no list and one
    // has no bindings at all.
    const char* const bad[] = {"{ not json", "[]", "42", R"({"bindings": 3})", R"({"other": []})"};
    for (const char* text : bad) {
        // Applied again in each round, because the failed load before it removed the override;
        // otherwise the check for an empty list would prove nothing after the first text.
        asset->FindAction("Jump")->ApplyBindingOverride(0, "<Keyboard>/j");
        // Made inside the loop so that a message from an earlier text cannot satisfy this round.
        engine::LogCapture log;
        EXPECT_FALSE(asset->LoadBindingOverridesFromJson(text)) << text;
        EXPECT_TRUE(log.Contains("input binding overrides: the text is not a list of binding overrides")) << text;
        EXPECT_TRUE(Overrides().empty()) << text;
    }
    // Kept when the caller asks to keep the existing overrides.
    asset->FindAction("Jump")->ApplyBindingOverride(0, "<Keyboard>/j");
    EXPECT_FALSE(asset->LoadBindingOverridesFromJson("{ not json", false));
    EXPECT_EQ(Overrides(), (Strings{"b-jump-key=<Keyboard>/j"}));
}

TEST_F(BindingOverrides, EmptyTextAppliesNothingWithoutComplaint) {
    asset->FindAction("Jump")->ApplyBindingOverride(0, "<Keyboard>/j");
    // Text of nothing but blanks counts as empty. The load succeeds and logs nothing, yet it still
    // removes the override applied above.
    for (const char* text : {"", "  \n"}) {
        engine::LogCapture log;
        EXPECT_TRUE(asset->LoadBindingOverridesFromJson(text));
        EXPECT_TRUE(log.lines().empty());
        EXPECT_TRUE(Overrides().empty());
    }
}

TEST_F(BindingOverrides, BadEntriesAreSkippedAndTheRestApply) {
    engine::LogCapture log;
    // The load returns true although four of the six entries are skipped. Entries are counted from
    // 0 in the messages, so the two that apply are 4 and 5.
    EXPECT_TRUE(asset->LoadBindingOverridesFromJson(R"({"bindings": [
        {"id": "nobody", "path": "<Keyboard>/x"},
        {"path": "<Keyboard>/y"},
        {"id": "b-jump-key", "path": 7},
        "text",
        {"action": "Menu/Back", "id": "b-back-pad", "path": "<Gamepad>/select"},
        {"action": "Walk/Jump", "id": "b-confirm", "path": "<Keyboard>/c", "interactions": "tap"}]})"));
    EXPECT_TRUE(log.Contains("entry 0: no binding with id 'nobody'; skipped"));
    EXPECT_TRUE(log.Contains("entry 1: needs a binding \"id\""));
    EXPECT_TRUE(log.Contains("entry 2: \"path\" must be text"));
    EXPECT_TRUE(log.Contains("entry 3: needs a binding \"id\""));
    EXPECT_EQ(Overrides(), (Strings{"b-back-pad=<Gamepad>/select", "b-confirm=<Keyboard>/c"}))
        << "an id is found even when the action it names is the wrong one";
    // Entry 5 replaces the interaction along with the path: the authored binding reads "Hold E".
    EXPECT_EQ(asset->FindAction("Confirm")->GetBindingDisplayString(0), "Tap C");
}
