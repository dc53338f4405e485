// The cutscene box on the real services scene and the reception: the box rises for a line, the
// speaker's portrait slides in behind it, the camera turns sepia, options slide up, and the dark
// layer and the letterbox bars answer their commands. Screenshots land in
// <build>/dialogue-screenshots.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "game/Dialogue/CutsceneBars.h"
#include "game/Dialogue/DialogueCharacter.h"
#include "game/Dialogue/DialogueCutscene.h"
#include "game/Dialogue/DialogueCutsceneBackground.h"
#include "game/Dialogue/DialogueOptionButton.h"
#include "game/Dialogue/DialogueOptionMenu.h"
#include "game/Dialogue/DialogueService.h"
#include "game/Dialogue/DialoguePortrait.h"
#include "game/Gameplay/Camera/CameraSepia.h"
#include "game/UI/Scripts/CanvasFinder.h"
#include "tests/support/ReceptionScene.h"
#include "tests/support/ScreenPoint.h"

namespace {

// Drives the real box through played conversations and reads its widgets directly. The helpers
// turn its state into plain values, so a test can step frames and compare.
class CutsceneBox : public testsupport::ReceptionScene {
protected:
    void SetUp() override {
        // The scene has to be up before the canvas finder's instance is read on the next line.
        ReceptionScene::SetUp();
        // The cast gives null if the scene's cutscene slot holds some other kind of box, and the
        // assertion then stops the test before the pointer is used.
        box = dynamic_cast<game::DialogueCutscene*>(game::CanvasFinder::Instance->cutscene.get());
        ASSERT_NE(box, nullptr);
    }
    // A line can finish in three ways: it waits for a tap to go on, it waits to end, or it puts up
    // options. Waiting for just one of them would hang on the other two.
    bool Typed() {
        return StepUntil([this] { return box->CanContinue() || box->CanEnd() || OptionsOnOffer(); });
    }
    // The menu object can exist with no buttons, or with buttons while inactive, so both are
    // tested. The null test comes first to guard the rest.
    bool OptionsOnOffer() const {
        return box->optionMenu && box->optionMenu->gameObject()->activeInHierarchy() && !box->optionMenu->buttons.empty();
    }
    // The row is not checked against the button list, so call this once OptionsOnOffer holds and
    // with a row that exists.
    glm::vec2 MiddleOfOption(int row) const {
        return testsupport::CentreOnScreen(*box->optionMenu->buttons[static_cast<std::size_t>(row)]->GetRectTransform());
    }
    float BoxY() const { return box->GetComponent<engine::RectTransform>()->anchoredPosition().y; }
    static float Saturation() {
        return game::CameraSepia::Instance->volume->colorAdjustments.saturation.value;
    }
    /// The portraits under the box, leaving ones included.
    int PortraitCount() const {
        int count = 0;
        // Walks the direct children of the box. Children already marked for destruction are
        // skipped, as they may still be attached for a moment after they are done.
        for (int i = 0; i < box->gameObject()->childCount(); ++i)
            if (box->gameObject()->child(i)->GetComponent<game::DialoguePortrait>() &&
                !box->gameObject()->child(i)->IsDestroying())
                ++count;
        return count;
    }

    game::DialogueCutscene* box = nullptr;
};

TEST_F(CutsceneBox, PortraitsSlideInBehindTheRisingBoxStayForTheSameSpeakerAndChangeWithTheNext) {
    StartScreenshots();
    // Two lines by one speaker and then one by another give both portrait cases in a row. The two
    // options with text make the section stop at a menu.
    AddConversation("test_cutscene_portraits", R"(CUTSCENE
ONE-SHOT
section talk
{
BeaverMom = The lantern was here last night.
BeaverMom = Brass, and older than the camp.
Duck = And this morning it was gone?
end-check jump yes = It rowed away
end-check end-dialogue talk = Somebody took it
}
section yes
{
Duck = Lanterns do not row.
end-check end-dialogue talk
}
)");
    // Taken before the start, since the sepia is measured as a drop from this value and its
    // removal as a return to it.
    const float saturationBefore = Saturation();
    Play("test_cutscene_portraits");
    ASSERT_TRUE(Typed());
    EXPECT_NEAR(BoxY(), game::DialogueCutscene::kShownY, 0.5f) << "the box rose before typing";
    game::DialoguePortrait* mother = box->CurrentPortrait();
    ASSERT_NE(mother, nullptr);
    // The object's name is the template's name with the speaker's id in lower case added to it.
    EXPECT_EQ(mother->gameObject()->name(), "CutscenePortraitTemplatebeavermom");
    EXPECT_EQ(mother->transform()->GetSiblingIndex(), 0) << "drawn behind the box";
    EXPECT_EQ(mother->image->spriteName(), "Portraits/BeaverMomPortrait");
    EXPECT_NEAR(mother->rectTransform->anchoredPosition().x, game::DialoguePortrait::kShownX, 0.5f);
    EXPECT_LT(Saturation(), saturationBefore - 30.0f) << "the camera turned sepia";
    EXPECT_EQ(box->nameLabelText->text(), "???") << "she has not been named yet";
    Shoot("cutscene_first_line");

    Tap();
    // Three frames are few enough to catch the squish while the scale is still below one.
    Step(3);
    EXPECT_EQ(box->CurrentPortrait(), mother) << "the same speaker keeps her portrait";
    EXPECT_LT(mother->rectTransform->localScale().x, 0.999f) << "and it squishes for the second line";
    ASSERT_TRUE(Typed());

    Tap();
    // Six frames after the tap both portraits still exist: the new one is already current while
    // the old one is moving right, past the shown position.
    Step(6);
    game::DialoguePortrait* duck = box->CurrentPortrait();
    ASSERT_NE(duck, nullptr);
    EXPECT_NE(duck, mother);
    EXPECT_EQ(PortraitCount(), 2) << "the old portrait slides out while the new one slides in";
    EXPECT_GT(mother->rectTransform->anchoredPosition().x, game::DialoguePortrait::kShownX);
    ASSERT_TRUE(Typed());
    // The first portrait is gone from here on, so its pointer must not be used below this line.
    EXPECT_EQ(PortraitCount(), 1) << "the old one is gone once it has left";
    EXPECT_EQ(box->nameLabelText->text(), "Velt");
    ASSERT_TRUE(OptionsOnOffer());
    // Being on offer does not mean the menu takes input yet, so the tap further down waits for
    // that as well.
    ASSERT_TRUE(StepUntil([this] { return box->optionMenu->inputEnabled(); }, 1.0));
    EXPECT_NEAR(box->optionMenu->rectTransform->anchoredPosition().y, 39.0f, 0.5f);
    std::vector<std::string> offered;
    // The menu stores its buttons by their base type. The cast relies on this menu holding
    // dialogue option buttons.
    for (const game::BaseButton* button : box->optionMenu->buttons)
        offered.push_back(static_cast<const game::DialogueOptionButton*>(button)->text->text());
    EXPECT_EQ(offered, (std::vector<std::string>{"It rowed away", "Somebody took it"}));
    Shoot("cutscene_options");

    // Row 1 is the option that ends the conversation. Row 0 would jump to section yes and keep the
    // box up.
    Tap(MiddleOfOption(1));
    ASSERT_TRUE(StepUntil([this] { return !box->gameObject()->activeInHierarchy(); }, 3.0));
    EXPECT_NEAR(BoxY(), game::DialogueCutscene::kHiddenY, 0.5f);
    // The box is already down here, and these extra frames let the colour return to its starting
    // value.
    Step(60);
    EXPECT_NEAR(Saturation(), saturationBefore, 0.5f) << "the sepia goes with the end";
}

TEST_F(CutsceneBox, TheGhostTourAndTheMonologueAfterTheArrestPlayWithoutSepiaAndTheMonologueWithoutPortraits) {
    struct Case {
        const char* conversation;
        bool portraits;
    };
    for (const Case& c : {Case{"velt2_ACT1_pigeon_ghostTour", true}, Case{"velt2_ACT4_after_arrest_monologue", false}}) {
        SCOPED_TRACE(c.conversation);
        // Read afresh in each round, so a leftover tint from the round before would not be taken
        // for a change in this one.
        const float saturationBefore = Saturation();
        Play(c.conversation);
        ASSERT_TRUE(Typed());
        // The tolerance is far tighter than for the sepia's return in the test above, since here
        // the value should not move.
        EXPECT_NEAR(Saturation(), saturationBefore, 0.01f);
        EXPECT_EQ(box->CurrentPortrait() != nullptr, c.portraits);
        // Ends the live conversation so that the next round's start is not refused, then gives the
        // box time to leave.
        game::DialogueService::EndConversationEarly();
        Step(30);
    }
}

TEST_F(CutsceneBox, OneLineIsCentredWithTheNarrowOffsetsAndThreeLinesAreLeftAlignedAndTighter) {
    // No conversation plays in this test, so the box is switched on by hand before its layout is
    // asked for.
    box->gameObject()->SetActive(true);
    engine::RichText* text = box->dialogueBoxText;
    box->CheckTextBoxCentering("Short.");
    EXPECT_EQ(text->alignment(), engine::TextAlignment::Center);
    // A positive lower corner and a negative upper one pull the text in from its anchors: 80 on
    // the left and right, 40 at the top and bottom.
    EXPECT_EQ(text->rectTransform()->offsetMin(), glm::vec2(80.0f, 40.0f));
    EXPECT_EQ(text->rectTransform()->offsetMax(), glm::vec2(-80.0f, -40.0f));
    // The speech was passed in to choose a layout, and none of it is left showing afterwards.
    EXPECT_EQ(text->text(), "");
    box->CheckTextBoxCentering(
        "A much longer speech that goes on and on about the lantern, the lake, the jetty and the ferryman, "
        "until the box has to wrap it onto a third line at the very least, and then some more words.");
    EXPECT_EQ(text->alignment(), engine::TextAlignment::Left);
    EXPECT_EQ(text->lineSpacing(), -15.0f);
    // The side insets of 90 and 70 add up to 160, as 80 and 80 did, so the text keeps its width
    // and moves 10 to the right. The bottom inset grows from 40 to 50.
    EXPECT_EQ(text->rectTransform()->offsetMin(), glm::vec2(90.0f, 50.0f));
    EXPECT_EQ(text->rectTransform()->offsetMax(), glm::vec2(-70.0f, -40.0f));
}

TEST_F(CutsceneBox, AHiddenBoxRisesAgainBeforeTheNextLineIsTyped) {
    AddConversation("test_cutscene_hide", R"(CUTSCENE
ONE-SHOT
section talk
{
Duck = One.
Duck = Two.
end-check end-dialogue talk
}
)");
    Play("test_cutscene_hide");
    ASSERT_TRUE(Typed());
    box->HideConversation(false);
    // The box has to be fully down before the next line is asked for, or the rise would not start
    // from the hidden position.
    ASSERT_TRUE(StepUntil([this] { return BoxY() <= game::DialogueCutscene::kHiddenY + 0.5f; }, 1.0));
    EXPECT_EQ(box->CurrentPortrait(), nullptr) << "a hide sends the portrait out";
    box->IncrementLine();
    // Two frames are too few for the box to arrive, so any text seen now would have been typed too
    // early.
    Step(2);
    EXPECT_EQ(Shown(), "") << "nothing is typed while the box is still rising";
    ASSERT_TRUE(Typed());
    EXPECT_NEAR(BoxY(), game::DialogueCutscene::kShownY, 0.5f);
    EXPECT_NE(box->CurrentPortrait(), nullptr) << "and the portrait comes back";
}

TEST_F(CutsceneBox, TheDarkLayerHoldsWhileItsHoldIsNegativeAndTheBarsSlideInAndOut) {
    game::DialogueCutsceneBackground* layer = box->background;
    ASSERT_NE(layer, nullptr);
    // The three numbers are the fade in, the hold and the fade out. A negative hold has no end of
    // its own.
    layer->Fade(0.2f, -1.0f, 0.2f);
    Step(60);
    EXPECT_NEAR(layer->bg->color().a, 1.0f, 0.01f);
    // Holding counts as fading, so the layer reports a fade in progress even though its alpha has
    // stopped at one.
    EXPECT_TRUE(layer->IsFading());
    EXPECT_EQ(layer->transform()->GetSiblingIndex(), 0);
    layer->CancelFade();
    // No frame passes between the cancel and this reading, so the layer clears at once instead of
    // fading out.
    EXPECT_NEAR(layer->bg->color().a, 0.0f, 0.01f);
    EXPECT_FALSE(layer->IsFading());

    // With a positive hold the fade ends by itself: 0.1 three times is 0.3 s, which forty steps
    // outlast.
    layer->Fade(0.1f, 0.1f, 0.1f);
    Step(40);
    EXPECT_NEAR(layer->bg->color().a, 0.0f, 0.01f);
    EXPECT_FALSE(layer->IsFading());

    // Checked first, because the next line binds a reference through it.
    ASSERT_TRUE(game::CutsceneBars::Instance);
    game::CutsceneBars& bars = *game::CutsceneBars::Instance;
    bars.ShowBars();
    Step(30);
    EXPECT_NEAR(bars.topBar->rectTransform()->anchoredPosition().y, 0.0f, 0.5f);
    EXPECT_NEAR(bars.bottomBar->rectTransform()->anchoredPosition().y, 0.0f, 0.5f);
    bars.HideBars();
    Step(30);
    // Hidden bars stand 120 outside their shown position, the top one upwards and the bottom one
    // downwards.
    EXPECT_NEAR(bars.topBar->rectTransform()->anchoredPosition().y, 120.0f, 0.5f);
    EXPECT_NEAR(bars.bottomBar->rectTransform()->anchoredPosition().y, -120.0f, 0.5f);
}

}  // namespace
