// The item description box and the three-title label on a canvas beside the services scene: an
// item's texts shown and the inspect button hidden, Accept on a shown inspect button, and the
// label's fades keeping each title's colour.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data/ResourceDatabase.h"
#include "engine/ui/RichText.h"
#include "game/Gameplay/PlayerSystems/Inventory/InventoryItem.h"
#include "game/Localization/LocalizableTMPText.h"
#include "game/UI/Scripts/PlayerMenu/MenuDescriptionBox.h"
#include "game/UI/Scripts/PlayerMenu/MenuLabelText.h"
#include "tests/game/UI/ServicesSceneFixture.h"

namespace {

using menutest::Element;
using menutest::Json;
using ItemType = game::InventoryItem::ItemType;

// Builds a small canvas from JSON, with a description box and a label, and drives both widgets by
// direct calls. Text makes one 800 by 80 text element that takes no taps and can be localized;
// SetUp places such elements under the two widgets, which find their parts by full path. The box
// test then follows the inspect button from shown to hidden, and the label test samples a title's
// colour at chosen moments of a fade.
Json Text(const std::string& name, float y, const std::string& colour = "#3A2E28FF") {
    return Element(name, 0, y, 800, 80,
                   Json::array({{{"type", "RichText"}, {"fields", {{"fontSize", 36}, {"color", colour}, {"raycastTarget", false}}}},
                                {{"type", "LocalizableTMPText"}}}));
}

class DescriptionWidgets : public uiwidgets::ServicesSceneFixture {
protected:
    // The names given to the child elements must match the paths in the fields, such as
    // Canvas/Box/Title for the child Title. The two pointers can be looked up only after
    // LoadWidgets has created the objects.
    void SetUp() override {
        Json box = Element("Box", 100, 100, 800, 600,
                           Json::array({{{"type", "MenuDescriptionBox"},
                                         {"fields", {{"title", "Canvas/Box/Title"}, {"description", "Canvas/Box/Description"},
                                                     {"typeText", "Canvas/Box/Type"}, {"inspectButton", "Canvas/Box/Inspect"}}}}}),
                           Json::array({Text("Title", 500), Text("Description", 300), Text("Type", 200),
                                        menutest::Button("Inspect", 0, 0, "BaseButton")}));
        // The second title is left unset, so SetKey and Fade have to work with just the first and
        // the third.
        Json label = Element("Label", 1000, 100, 800, 600,
                             Json::array({{{"type", "MenuLabelText"}, {"fields", {{"title1", "Canvas/Label/One"}, {"title3", "Canvas/Label/Three"}}}}}),
                             Json::array({Text("One", 400, "#E39B2FFF"), Text("Three", 200, "#7FA68AFF")}));
        LoadWidgets(Json::array({box, label}));
        box_ = At<game::MenuDescriptionBox>("Canvas/Box");
        label_ = At<game::MenuLabelText>("Canvas/Label");
    }
    static std::string Shown(const std::string& path) { return At<engine::RichText>(path)->text(); }
    static bool IsActive(const std::string& path) { return engine::GameObject::FindIncludingInactive(path)->activeSelf(); }

    game::MenuDescriptionBox* box_ = nullptr;
    game::MenuLabelText* label_ = nullptr;
};

TEST_F(DescriptionWidgets, TheBoxShowsAnItemAndAcceptPressesAShownInspectButton) {
    std::vector<ItemType> inspected;
    box_->OnInspectPressed.Add([&inspected](ItemType type) { inspected.push_back(type); });
    // Set by hand, since no item has been shown yet; the listener must receive exactly this type.
    box_->currentItemType = ItemType::Evidence;
    box_->AcceptUp();
    EXPECT_EQ(inspected, std::vector<ItemType>{ItemType::Evidence}) << "the inspect button shows at first";

    box_->UpdateInfo(engine::Resources::Load<game::InventoryItem>("Item_BirthdayLetter"));
    EXPECT_EQ(Shown("Canvas/Box/Title"), "Birthday letter");
    EXPECT_FALSE(Shown("Canvas/Box/Description").empty());
    EXPECT_FALSE(IsActive("Canvas/Box/Inspect"));
    EXPECT_FALSE(IsActive("Canvas/Box/Type"));
    box_->AcceptDown();
    box_->AcceptUp();
    EXPECT_EQ(inspected.size(), 1u) << "a hidden inspect button is not pressed";

    box_->UpdateInfo(nullptr);
    // Showing no item also resets the type, so the one from an earlier item does not linger.
    EXPECT_EQ(box_->currentItemType, ItemType::None);
}

TEST_F(DescriptionWidgets, TheLabelFadesItsTitlesTogetherFromTransparent) {
    label_->SetKey("SaveLoad.Yes");
    EXPECT_EQ(Shown("Canvas/Label/One"), "Yes");
    EXPECT_EQ(Shown("Canvas/Label/Three"), "Yes");
    label_->Fade(0.5f, 0.0f, 1.0f);
    EXPECT_EQ(At<engine::RichText>("Canvas/Label/One")->color().a, 0.0f) << "from transparent although it was visible";
    // Half of the 0.5 second fade. The bounds of 0.2 and 0.8 are wide, so the check does not
    // depend on an exact step time or curve.
    Wait(0.25f);
    const engine::Color half = At<engine::RichText>("Canvas/Label/Three")->color();
    EXPECT_GT(half.a, 0.2f);
    EXPECT_LT(half.a, 0.8f);
    // A6 is the green part of the third title's colour #7FA68AFF, about 0.651; a fade may change
    // alpha but not this.
    EXPECT_NEAR(half.g, 0xA6 / 255.0f, 1e-3f) << "its colour kept";
    // Brings the total to 0.55 seconds, just past the end of the fade, so alpha must be exactly 1.
    Wait(0.3f);
    EXPECT_EQ(At<engine::RichText>("Canvas/Label/One")->color().a, 1.0f);
    label_->Fade(1.0f, 1.0f, 0.0f);
    Wait(0.3f);
    // The fade out lasts one second and is stopped after 0.3. Enabling the label again and waiting
    // another 0.3 seconds must neither resume it nor jump to its end.
    label_->gameObject()->SetActive(false);
    const float stopped = At<engine::RichText>("Canvas/Label/One")->color().a;
    label_->gameObject()->SetActive(true);
    Wait(0.3f);
    EXPECT_EQ(At<engine::RichText>("Canvas/Label/One")->color().a, stopped) << "a disable stops the fade where it stands";
}

}  // namespace
