// The game's action asset: every map and action the game names, in order, with the fixed ids,
// loading without a complaint.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/data/ResourceDatabase.h"
#include "engine/input/InputActionAsset.h"
#include "game/InputSystemPlus/Base/GameplayInput.h"
#include "game/InputSystemPlus/Base/UIInput.h"
#include "tests/support/EngineFixture.h"

namespace {

// Loads the action asset from the source content folder and compares it with the names, order and
// ids expected of it. A log capture surrounds the load, so an asset that loads with complaints
// fails too. The lookups by path and by id are then checked against each other, followed by the
// action types and the binding slots.
class ActionAsset : public testsupport::EngineFixture {
protected:
    ActionAsset() : testsupport::EngineFixture(CASEBOOK_SOURCE_CONTENT) {}
};

// Keeps the map's own order, so the comparisons fail on a reordered action as well as on a lost
// one.
std::vector<std::string> ActionNames(const engine::InputActionMap& map) {
    std::vector<std::string> names;
    for (const auto& action : map.actions()) names.push_back(action->name());
    return names;
}

}  // namespace

TEST_F(ActionAsset, HoldsTheGamesMapsActionsAndIds) {
    // Has to exist before the load, or messages logged by it would be missed.
    engine::LogCapture log;
    const auto* asset = engine::Resources::Load<engine::InputActionAsset>("InputActions");
    ASSERT_NE(asset, nullptr);
    // The streamed text is evaluated only on failure, so front() is not called on an empty list.
    EXPECT_TRUE(log.lines().empty()) << log.lines().front().text;

    // An ASSERT, because the lines below index the three maps.
    ASSERT_EQ(asset->actionMaps().size(), 3u);
    EXPECT_EQ(asset->actionMaps()[0]->name(), "Gameplay");
    EXPECT_EQ(asset->actionMaps()[1]->name(), "UI");
    EXPECT_EQ(asset->actionMaps()[2]->name(), "Empty");
    EXPECT_EQ(ActionNames(*asset->actionMaps()[0]),
              (std::vector<std::string>{"Movement", "Direction", "Interact", "Evidence", "Inspect", "Mouse0", "Mouse1",
                                        "Start", "PlayerMenu", "Decline", "Hint"}));
    EXPECT_EQ(ActionNames(*asset->actionMaps()[1]),
              (std::vector<std::string>{"Movement", "Start", "Mouse0", "Mouse1", "Decline", "Accept", "Left", "Right",
                                        "PlayerMenu", "Hint"}));
    EXPECT_TRUE(asset->actionMaps()[2]->actions().empty());

    // Start and Mouse0 exist in both maps, so the path names the map, and the id must lead to that
    // map's own action.
    EXPECT_EQ(asset->FindActionById(game::GameplayInput::kMouse0ActionId), asset->FindAction("Gameplay/Mouse0"));
    EXPECT_EQ(asset->FindActionById(game::GameplayInput::kStartActionId), asset->FindAction("Gameplay/Start"));
    EXPECT_EQ(asset->FindActionById(game::UIInput::kStartActionId), asset->FindAction("UI/Start"));
    EXPECT_EQ(asset->FindActionById(game::UIInput::kMouse0ActionId), asset->FindAction("UI/Mouse0"));
    for (const char* vector : {"Gameplay/Movement", "Gameplay/Direction", "UI/Movement"})
        EXPECT_EQ(asset->FindAction(vector)->type(), engine::InputActionType::Vector2) << vector;
    EXPECT_EQ(asset->FindAction("UI/Accept")->type(), engine::InputActionType::Button);

    // Binding 0 is the keyboard and mouse, binding 1 the pad, where an action has both.
    EXPECT_EQ(asset->FindAction("Gameplay/Interact")->GetBindingDisplayString(0), "E");
    std::string layout;
    // The returned text is ignored; the call is made for the device layout it writes to its second
    // argument.
    asset->FindAction("Gameplay/Interact")->GetBindingDisplayString(1, &layout);
    EXPECT_EQ(layout, "Gamepad");
    ASSERT_NE(asset->FindControlScheme("Gamepad"), nullptr);
}
