// The settings screen as the player uses it: the real boot, main menu and services of content/,
// taps and drags through the input layer at the places the rows are drawn, fixed frames. The
// changes reach the settings service and the audio buses at once, are written when the screen
// closes, and a second start of the game finds them. Pictures of each page are written to
// build/<preset>/test-screenshots/Settings_*.png.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/audio/AudioSystem.h"
#include "engine/core/DeviceEvents.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/data/ResourceDatabase.h"
#include "engine/data/SceneLoader.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareBackend.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputActionMap.h"
#include "game/Input/Rebind/RebindButton.h"
#include "game/InputSystemPlus/Services/InputService.h"
#include "game/InstanceAreas/InstanceService.h"
#include "game/Localization/LocalizableTMPText.h"
#include "game/Localization/LocalizationService.h"
#include "game/UI/Scripts/MenuService.h"
#include "game/UI/Scripts/SettingsMenu/SettingsMenuResolutionButton.h"
#include "game/UI/Scripts/SettingsMenu/SettingsMenuTopBar.h"
#include "game/Utility/LanguageData.h"
#include "game/Utility/SettingsService.h"
#include "game/Utility/TimeService.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/Png.h"

namespace {

// Hierarchy paths, built in this order because the later strings are made from the earlier ones.
// Those for rows, keys and the audio page end in a slash so that a row's name can be appended
// directly; kScreen has none.
const std::string kScreen = "Services/SettingsCanvas/Settings";
const std::string kGeneral = kScreen + "/GeneralPage/Rows/";
const std::string kKeys = kScreen + "/GeneralPage/Keys/";
const std::string kAudio = kScreen + "/AudioPage/";

// Where things are drawn on the 1920 x 1080 headless screen (origin bottom left).
constexpr glm::vec2 kMainMenuSettings{960, 296};
constexpr glm::vec2 kGeneralTab{832, 946};
constexpr glm::vec2 kAudioTab{1088, 946};
constexpr glm::vec2 kBack{960, 115};
// These two columns are shared by the rows of the list: a tap on an arrow combines one of these x
// values with the row's y.
constexpr float kLeftArrowX = 1090;
constexpr float kRightArrowX = 1400;
// Rows stand 88 apart, counted down from 810: screenshake is two rows lower at 810 - 176 = 634,
// story mode three at 546. Moving a row in the content means changing its number here.
constexpr float kDyslexicY = 810;
constexpr float kScreenshakeY = 634;
constexpr float kStoryModeY = 546;
constexpr float kKeysButtonY = 282;
constexpr float kLanguageY = 194;
// The key panel is laid out on the same rows as the list it replaces, so heights repeat: 810 is
// the dyslexic row or Interact, 282 the button that opens the keys or the one that closes them.
// Which one a tap hits depends on the panel shown.
constexpr float kInteractY = 810;
constexpr float kInspectY = 722;
constexpr float kHintY = 458;
constexpr float kDoneY = 282;

// Owns its engine directly so that one test can end a game and start another. The data folder
// belongs to the fixture and outlasts each engine, which is how a second start finds what the
// first one wrote.
class SettingsScreen : public ::testing::Test {
protected:
    // Lifts any pause a test has left behind. The body runs before the members are destroyed, so
    // the engine still exists here; if no game was started there is nothing to do.
    ~SettingsScreen() override {
        if (engine_) game::TimeService::SetPause(false);
    }

    /// A fresh game on the same data folder, booted to the main menu.
    bool StartGame() {
        // The old engine must be gone before the new one is built. Assigning the new one straight
        // over it would construct the second while the first still lived. Pointers to objects of
        // the earlier game are invalid from here on.
        engine_.reset();
        engine::EngineConfig config;
        config.headless = true;
        config.contentRoot = CASEBOOK_SOURCE_CONTENT;
        config.persistentDataPath = data_.path();
        engine_ = std::make_unique<engine::Engine>(config);
        engine::SceneLoader::InstallInto(*engine_);
        auto backend = std::make_unique<engine::SoftwareBackend>();
        // The raw pointer is taken before the move, since the render system owns the backend
        // afterwards. Screenshots read the frame through it.
        software_ = backend.get();
        engine_->Get<engine::RenderSystem>().SetBackend(std::move(backend));
        engine::SceneManager::LoadSceneAsync("Scene_Boot");
        return StepUntil(MainMenuReady, 20);
    }

    // Runs at most `seconds` × 60 frames, so 2 allows 120. The condition is tested before each
    // frame and once more at the end: it may succeed without a single step, and it is called again
    // after it first holds, so it must bear repeating.
    template <class Done>
    bool StepUntil(Done done, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i) engine_->Step();
        return done();
    }
    void StepSeconds(double seconds) { engine_->StepSeconds(seconds); }
    void Step() { engine_->Step(); }
    // Each event gets a frame of its own, so that a press and its release are never handled in the
    // same frame.
    void Push(engine::DeviceEventKind kind, glm::vec2 at) {
        engine_->devices().Push({kind, at.x, at.y, "", 0});
        engine_->Step();
    }
    // The pointer is moved to the spot first so that the press lands on what is already under it.
    // The wait afterwards gives the screen time to react before a test looks at it.
    void Tap(glm::vec2 at) {
        Push(engine::DeviceEventKind::PointerMove, at);
        Push(engine::DeviceEventKind::PointerDown, at);
        Push(engine::DeviceEventKind::PointerUp, at);
        StepSeconds(0.3);
    }
    /// Presses the knob of `row` where it stands, slides the finger to screen x `toX` and lets go.
    void DragKnob(const std::string& row, float toX) {
        // The start is read from the scene, not from a constant, because the knob stands wherever
        // the current volume puts it.
        const glm::vec2 knob = WorldOf(kAudio + row + "/Knob");
        Push(engine::DeviceEventKind::PointerMove, knob);
        Push(engine::DeviceEventKind::PointerDown, knob);
        // Six equal moves at constant height, the last exactly on the target: from 1000 to 1300
        // the finger passes 1050, 1100 and so on up to 1300. The target may lie beyond the track,
        // which is how the tests reach the end stops.
        for (int i = 1; i <= 6; ++i) Push(engine::DeviceEventKind::PointerMove, {knob.x + (toX - knob.x) * i / 6.0f, knob.y});
        Push(engine::DeviceEventKind::PointerUp, {toX, knob.y});
        StepSeconds(0.3);
    }
    void PressKey(const std::string& name) {
        engine_->devices().Push({engine::DeviceEventKind::KeyDown, 0, 0, name, 0});
        engine_->Step();
        engine_->devices().Push({engine::DeviceEventKind::KeyUp, 0, 0, name, 0});
        engine_->Step();
    }
    /// A finger held on a key row (a touch screen hovers only while touched) arms it; a key is
    /// pressed, then the finger lifts.
    void RebindWith(float rowY, const std::string& key) {
        Push(engine::DeviceEventKind::PointerMove, {700, rowY});
        Push(engine::DeviceEventKind::PointerDown, {700, rowY});
        PressKey(key);
        Push(engine::DeviceEventKind::PointerUp, {700, rowY});
        StepSeconds(0.2);
    }
    // Reads the binding as it stands after any rebind. `binding` counts within the action's own
    // list, and both the action and that index must exist, for neither is checked.
    static std::string EffectivePath(const std::string& action, int binding) {
        return game::InputService::InputActionAsset->FindAction(action)->bindings()[static_cast<std::size_t>(binding)].effectivePath();
    }
    static bool MapEnabled(const char* map) { return game::InputService::InputActionAsset->FindActionMap(map)->enabled(); }
    // A fatal assertion in a helper leaves only the helper, so a failed picture fails the test but
    // the steps after the call still run.
    void Screenshot(const std::string& name) { ASSERT_TRUE(testsupport::SaveTestScreenshot(*software_, name)); }
    float Bus(const char* bus) { return engine_->Get<engine::AudioSystem>().GetBusVolume(bus); }

    // The fourth column of the matrix is the translation, here the place of the rectangle's
    // origin. It serves directly as a pointer position. Inactive objects are found too, but the
    // path must exist.
    static glm::vec2 WorldOf(const std::string& path) {
        const auto* rect = engine::GameObject::FindIncludingInactive(path)->GetComponent<engine::RectTransform>();
        return glm::vec2(rect->syncedLocalToWorld()[3]);
    }
    /// Screen x of the point `fraction` along the track of `row`.
    static float AlongTrack(const std::string& row, float fraction) {
        // Plain interpolation without a clamp. The ten volumes 1 to 10 sit at the fractions 0/9 to
        // 9/9, so volume 4 is drawn at 3/9 of the track.
        const float start = WorldOf(kAudio + row + "/TrackStart").x, end = WorldOf(kAudio + row + "/TrackEnd").x;
        return start + (end - start) * fraction;
    }
    // False means either that no such object was found or that it, or a parent, is inactive.
    static bool Shows(const std::string& path) {
        const engine::GameObject* object = engine::GameObject::Find(path);
        return object && object->activeInHierarchy();
    }
    static std::string TextOf(const std::string& path) {
        return engine::GameObject::Find(path)->GetComponent<engine::RichText>()->text();
    }
    // Being active is not enough: the menu must have faded in fully and no area change may be
    // under way. Used as the condition for both the boot and the return from the settings.
    static bool MainMenuReady() {
        const engine::GameObject* menu = engine::GameObject::Find("StartMenuCanvas/MainMenu");
        return menu && menu->activeInHierarchy() && menu->GetComponent<engine::CanvasGroup>()->alpha() >= 1.0f &&
               !game::InstanceService::LoadingScene;
    }
    static game::SettingsMenuTopBar* TopBar() {
        return engine::GameObject::FindIncludingInactive(kScreen)->GetComponent<game::SettingsMenuTopBar>();
    }
    // The order of the checks matters: the bar is asked only once the screen is shown, and the
    // page's alpha only once there is a current page.
    static bool ScreenReady() {
        return Shows(kScreen) && !TopBar()->IsTurningOnOrOff() && TopBar()->CurrentPage() &&
               TopBar()->CurrentPage()->alpha() >= 1.0f;
    }
    bool OpenFromTheMainMenu() {
        Tap(kMainMenuSettings);
        return StepUntil(ScreenReady, 2);
    }
    // Half a second outlasts the change of pages, which is complete by 0.45 s, so the answer
    // concerns the new page and not the one fading out.
    bool ShowPage(glm::vec2 tab) {
        Tap(tab);
        StepSeconds(0.5);
        return ScreenReady();
    }
    /// Every shown label of the dialogue role uses this font.
    static int DialogueLabelsNotIn(const std::string& font) {
        // Counts the labels in another font, so zero is the passing result. Labels of other roles
        // and those that opt out of localisation keep their own font and are skipped.
        int wrong = 0;
        for (game::LocalizableTMPText* label : engine::GameObject::FindObjectsOfType<game::LocalizableTMPText>()) {
            if (label->fontType != game::FontType::Dialogue || label->ignoreLocalisation) continue;
            if (label->GetText()->font() != font) ++wrong;
        }
        return wrong;
    }

    // Declared before the engine and therefore destroyed after it: the folder is still there while
    // the engine shuts down.
    testsupport::TempDir data_;
    std::unique_ptr<engine::Engine> engine_;
    engine::SoftwareBackend* software_ = nullptr;
};

// Changes settings on both pages, closes the screen, then starts a new engine on the same folder.
// What holds after the second start can only have come from the file.
TEST_F(SettingsScreen, ChangesTakeEffectAtOnceAreWrittenOnCloseAndKeptForTheNextStart) {
    ASSERT_TRUE(StartGame());
    ASSERT_TRUE(OpenFromTheMainMenu());
    EXPECT_FALSE(Shows("StartMenuCanvas/MainMenu")) << "the main menu makes way";
    EXPECT_FALSE(Shows(kGeneral + "Language")) << "one language: nothing to pick";
    EXPECT_FALSE(Shows(kGeneral + "Vibration"));
    EXPECT_EQ(TextOf(kGeneral + "Resolution/Value"), "1920 x 1080");

    Tap({kRightArrowX, kDyslexicY});
    EXPECT_TRUE(game::SettingsService::Instance().UseDyslexicFont());
    EXPECT_EQ(DialogueLabelsNotIn("OpenDyslexic"), 0) << "every dialogue-role label turns at once";
    EXPECT_EQ(engine::GameObject::Find(kGeneral + "Dyslexic/Name")->GetComponent<engine::RichText>()->font(), "OpenDyslexic")
        << "the rows' own labels among them";
    Tap({kLeftArrowX, kScreenshakeY});
    Tap({kRightArrowX, kStoryModeY});
    EXPECT_FALSE(game::SettingsService::Instance().Screenshake());
    EXPECT_TRUE(game::SettingsService::Instance().StoryMode());
    Screenshot("Settings_General");

    ASSERT_TRUE(ShowPage(kAudioTab));
    // The nine intervals turn a fraction into a step, and the stored volume is one more. Half the
    // track is 4.5, read as step 5 and stored as 6; 3/9 is step 3, stored as 4. The buses below
    // then read 0.5 and 0.3, a tenth for each step.
    DragKnob("Music", AlongTrack("Music", 0.5f));
    DragKnob("Sound", AlongTrack("Sound", 0.0f) - 200);
    DragKnob("Voice", AlongTrack("Voice", 3.0f / 9.0f));
    EXPECT_EQ(game::SettingsService::Instance().MusicVolume, 6) << "the middle of the track reads step 5";
    EXPECT_EQ(game::SettingsService::Instance().SFXVolume, 1) << "a drag past the left end stops there";
    EXPECT_EQ(game::SettingsService::Instance().VoiceVolume, 4) << "where step 3 is drawn reads 3";
    EXPECT_NEAR(Bus("bus:/Music"), 0.5f, 1e-5f);
    EXPECT_NEAR(Bus("bus:/SFX"), 0.0f, 1e-5f);
    EXPECT_NEAR(Bus("bus:/Dialogue"), 0.3f, 1e-5f);
    Screenshot("Settings_Sound");

    Tap(kBack);
    ASSERT_TRUE(StepUntil(MainMenuReady, 2)) << "the main menu comes back";
    EXPECT_FALSE(Shows(kScreen));

    ASSERT_TRUE(StartGame());
    // Fetched after the restart because start-up hands over a new settings holder; a reference
    // from the first game would not refer to it.
    const game::SettingsService& kept = game::SettingsService::Instance();
    EXPECT_EQ(kept.MusicVolume, 6);
    EXPECT_EQ(kept.SFXVolume, 1);
    EXPECT_EQ(kept.VoiceVolume, 4);
    EXPECT_TRUE(kept.UseDyslexicFont());
    EXPECT_FALSE(kept.Screenshake());
    EXPECT_TRUE(kept.StoryMode());
    EXPECT_NEAR(Bus("bus:/Music"), 0.5f, 1e-5f) << "the buses follow the file at start-up";
    ASSERT_TRUE(OpenFromTheMainMenu());
    EXPECT_EQ(TextOf(kGeneral + "Dyslexic/Value"), "On");
    EXPECT_EQ(TextOf(kGeneral + "Screenshake/Value"), "Off");
    EXPECT_EQ(TextOf(kGeneral + "StoryMode/Value"), "On");
    EXPECT_EQ(DialogueLabelsNotIn("OpenDyslexic"), 0);
    ASSERT_TRUE(ShowPage(kAudioTab));
    // The finger let go at 0.5 of the track, but the knob now stands at 5/9, about 0.556, because
    // its place is worked out from the stored volume 6.
    EXPECT_NEAR(WorldOf(kAudio + "Music/Knob").x, AlongTrack("Music", 5.0f / 9.0f), 1.0f) << "the knob sits on step 5";
    EXPECT_NEAR(WorldOf(kAudio + "Sound/Knob").x, AlongTrack("Sound", 0.0f), 1.0f);
}

TEST_F(SettingsScreen, ASecondLanguageShowsTheLanguageRowAndSwitchesEveryLabel) {
    ASSERT_TRUE(StartGame());
    // The language needs both its name in the list and its data in the map, and both are in place
    // before the screen opens. With one language the row is hidden, as the first test checks.
    game::LocalizationService::AvailableLanguages.push_back("German");
    game::LocalizationService::_languageData["German"] = engine::Resources::Load<game::LanguageData>("German");
    ASSERT_TRUE(OpenFromTheMainMenu());
    ASSERT_TRUE(Shows(kGeneral + "Language"));
    EXPECT_EQ(TextOf(kGeneral + "Language/Value"), "English");
    EXPECT_FALSE(Shows(kGeneral + "Language/Left")) << "English is the first language";

    Tap({kRightArrowX, kLanguageY});
    // The service keeps the language's key, while the row shows the name the language gives
    // itself: German against Deutsch.
    EXPECT_EQ(game::SettingsService::Instance().CurrentLanguage, "German");
    EXPECT_EQ(TextOf(kGeneral + "Language/Value"), "Deutsch");
    EXPECT_EQ(TextOf(kScreen + "/GeneralTab/Label"), "Allgemein");
    EXPECT_EQ(TextOf(kGeneral + "Dyslexic/Value"), "Aus");
    Screenshot("Settings_General_German");

    Tap({kLeftArrowX, kLanguageY});
    EXPECT_EQ(game::SettingsService::Instance().CurrentLanguage, "English");
    EXPECT_EQ(TextOf(kScreen + "/GeneralTab/Label"), "General");
    // The list and the map are static and were changed by hand above, so the service is reset
    // before the next test.
    game::LocalizationService::Reset();
}

TEST_F(SettingsScreen, AKeyRebindSwapsWithTheKeyItTakesAndIsKeptForTheNextStart) {
    ASSERT_TRUE(StartGame());
    ASSERT_TRUE(OpenFromTheMainMenu());
    Tap({960, kKeysButtonY});
    ASSERT_TRUE(Shows(kKeys + "Interact"));
    EXPECT_FALSE(Shows(kGeneral + "Dyslexic")) << "the key panel takes the list's place";
    EXPECT_EQ(TextOf(kKeys + "Interact/Binding"), "E");

    // The finger is put down by hand and stays down over both key presses, so that F and G fall
    // within one hover. RebindWith would lift it after the first.
    Push(engine::DeviceEventKind::PointerMove, {700, kInteractY});
    Push(engine::DeviceEventKind::PointerDown, {700, kInteractY});
    PressKey("F");
    EXPECT_EQ(EffectivePath("Gameplay/Interact", 0), "<Keyboard>/f");
    EXPECT_EQ(TextOf(kKeys + "Interact/Binding"), "F");
    PressKey("G");
    EXPECT_EQ(EffectivePath("Gameplay/Interact", 0), "<Keyboard>/f") << "one press rebinds once per hover";
    Push(engine::DeviceEventKind::PointerUp, {700, kInteractY});

    // Inspect held Q and Evidence held R. Taking R for Inspect therefore hands Q to Evidence, and
    // no key ends up on two actions.
    RebindWith(kInspectY, "R");
    EXPECT_EQ(EffectivePath("Gameplay/Inspect", 0), "<Keyboard>/r");
    EXPECT_EQ(EffectivePath("Gameplay/Evidence", 0), "<Keyboard>/q") << "the key taken from Evidence goes to it in exchange";
    EXPECT_EQ(TextOf(kKeys + "Evidence/Binding"), "Q");
    EXPECT_FALSE(MapEnabled("Gameplay")) << "a map that was off in the menu stays off";
    EXPECT_TRUE(MapEnabled("UI"));
    Screenshot("Settings_Keys");

    // A binding of the map in use: it is switched off for the change and back on after it.
    auto* hint = engine::GameObject::Find(kKeys + "Hint")->GetComponent<game::RebindButton>();
    // The row is pointed at an action of the enabled map for this part only. Action and binding id
    // belong together and must be changed as a pair, both here and when they are put back below.
    hint->m_Action = "UI/Hint";
    hint->m_BindingId = "f6b27349-42d9-4d61-a357-5445f52ca00c";
    Push(engine::DeviceEventKind::PointerMove, {700, kHintY});
    Push(engine::DeviceEventKind::PointerDown, {700, kHintY});
    // PressKey would also release the key and step again. The map is off only in between, so the
    // press is sent alone and the state checked after one frame.
    engine_->devices().Push({engine::DeviceEventKind::KeyDown, 0, 0, "J", 0});
    engine_->Step();
    EXPECT_FALSE(MapEnabled("UI")) << "off while the binding changes";
    engine_->devices().Push({engine::DeviceEventKind::KeyUp, 0, 0, "J", 0});
    Push(engine::DeviceEventKind::PointerUp, {700, kHintY});
    StepSeconds(0.2);
    EXPECT_EQ(EffectivePath("UI/Hint", 0), "<Keyboard>/j");
    EXPECT_TRUE(MapEnabled("UI")) << "and on again";
    hint->m_Action = "Gameplay/Hint";
    hint->m_BindingId = "d4a7ec55-6d2f-4325-87f1-29269a992f02";

    // Unbound, Talk has no key to give in exchange: taking Look closer's key is refused.
    auto* talk = engine::GameObject::Find(kKeys + "Interact")->GetComponent<game::RebindButton>();
    // Unbinding stores a special path, not an empty list of bindings, which is what the check on
    // kUnbindPath below relies on.
    talk->OverrideToEmpty();
    StepSeconds(0.1);
    EXPECT_EQ(TextOf(kKeys + "Interact/Binding"), "") << "an unbound key shows no text";
    // R is Inspect's by now. A swap would leave Inspect with no key, so both bindings stay as they
    // were. F is free since Interact was unbound, so the next attempt succeeds.
    RebindWith(kInteractY, "R");
    EXPECT_EQ(EffectivePath("Gameplay/Interact", 0), game::RebindButton::kUnbindPath);
    EXPECT_EQ(EffectivePath("Gameplay/Inspect", 0), "<Keyboard>/r") << "Look closer keeps its key";
    RebindWith(kInteractY, "F");
    EXPECT_EQ(EffectivePath("Gameplay/Interact", 0), "<Keyboard>/f") << "a free key is taken";

    Tap({960, kDoneY});
    EXPECT_TRUE(Shows(kGeneral + "Dyslexic"));
    Tap(kBack);
    ASSERT_TRUE(StepUntil(MainMenuReady, 2));

    ASSERT_TRUE(StartGame());
    EXPECT_EQ(EffectivePath("Gameplay/Interact", 0), "<Keyboard>/f") << "kept in the settings file";
    EXPECT_EQ(EffectivePath("Gameplay/Evidence", 0), "<Keyboard>/q");
    EXPECT_EQ(EffectivePath("UI/Hint", 0), "<Keyboard>/j");
    ASSERT_TRUE(OpenFromTheMainMenu());
    Tap({960, kKeysButtonY});
    Tap({960, 370});  // reset
    EXPECT_EQ(EffectivePath("Gameplay/Interact", 0), "<Keyboard>/e");
    EXPECT_EQ(EffectivePath("UI/Hint", 0), "<Keyboard>/h") << "both maps go back";
    EXPECT_EQ(TextOf(kKeys + "Interact/Binding"), "E");
}

TEST_F(SettingsScreen, PagesCrossFadeAndTheKnobAtTheRightEndReadsTheLoudest) {
    ASSERT_TRUE(StartGame());
    ASSERT_TRUE(OpenFromTheMainMenu());
    game::SettingsMenuTopBar* bar = TopBar();
    // Held as pointers because each page is inactive for part of the test, and its alpha and
    // active flag are still read then.
    engine::CanvasGroup* general = bar->generalPage;
    engine::CanvasGroup* audio = bar->audioPage;
    bar->SwitchMenu(1, true, 1);
    StepSeconds(0.2);
    EXPECT_NEAR(general->alpha(), 0.0f, 1e-3f) << "the page shown has faded out";
    EXPECT_FALSE(audio->gameObject()->activeSelf()) << "the new one comes 0.15 s later";
    StepSeconds(0.3);
    EXPECT_NEAR(audio->alpha(), 1.0f, 1e-3f) << "faded in by 0.45 s";
    EXPECT_FALSE(general->gameObject()->activeSelf());
    // One frame is enough here: had the fade started over, the alpha would already be below 1.
    bar->SwitchMenu(1, true, 0);
    Step();
    EXPECT_NEAR(audio->alpha(), 1.0f, 1e-3f) << "the page already shown stays as it is";

    game::SettingsService::Instance().SetMusicVolume(3);
    DragKnob("Music", AlongTrack("Music", 1.0f) + 100);
    EXPECT_EQ(game::SettingsService::Instance().MusicVolume, 10);
    EXPECT_NEAR(WorldOf(kAudio + "Music/Knob").x, AlongTrack("Music", 1.0f), 1.0f) << "the knob stops at the end";
}

TEST_F(SettingsScreen, AScreenThatOffersNoResolutionLeavesTheRowInert) {
    ASSERT_TRUE(StartGame());
    // The widths are 1.33 and 1.25 times the heights, both short of the 1.4 a size must exceed.
    // The list is replaced before the screen opens, so the row is filled from it.
    engine_->Get<engine::RenderSystem>().SetSupportedResolutions({{1024, 768}, {1280, 1024}});  // none wide enough
    const glm::ivec2 before = game::SettingsService::Instance().Resolution();
    ASSERT_TRUE(OpenFromTheMainMenu());
    EXPECT_EQ(TextOf(kGeneral + "Resolution/Value"), "");
    EXPECT_FALSE(Shows(kGeneral + "Resolution/Left"));
    EXPECT_FALSE(Shows(kGeneral + "Resolution/Right"));
    // The arrow is hidden, so the tap goes to the place where it would be and must change nothing.
    Tap({kRightArrowX, 458});
    EXPECT_EQ(game::SettingsService::Instance().Resolution(), before) << "nothing to step to";
}

TEST(ResolutionRow, OffersWideSizesOnceEachInTheScreensOrder) {
    // 1280 x 720 comes twice and is kept at its first place. 1024 x 768 is too narrow at 1.33, and
    // 0 x 0, which has no ratio, is dropped as well.
    const std::vector<glm::ivec2> offered{{1280, 720}, {1024, 768}, {1920, 1080}, {1280, 720}, {2560, 1080}, {1400, 1000}, {0, 0}};
    EXPECT_EQ(game::SettingsMenuResolutionButton::WideResolutions(offered),
              (std::vector<glm::ivec2>{{1280, 720}, {1920, 1080}, {2560, 1080}}))
        << "1400 x 1000 is exactly 1.4 : 1 and not wider";
}

TEST(RebindPath, TakesTheDeviceAndTheControlOfAPressedControl) {
    // The device goes into angle brackets and only the first part after it is kept, so up on the
    // dpad binds the whole dpad. A path without the leading slash or without a control gives an
    // empty string. Exclusion is a separate question: escape still yields a binding path although
    // it may not be bound.
    const struct {
        const char* control;
        const char* binding;
        bool excluded;
    } cases[] = {{"/Keyboard/e", "<Keyboard>/e", false},       {"/Gamepad/dpad/up", "<Gamepad>/dpad", false},
                 {"/Gamepad/buttonSouth", "<Gamepad>/buttonSouth", false}, {"/Keyboard/escape", "<Keyboard>/escape", true},
                 {"/Mouse/leftButton", "<Mouse>/leftButton", true}, {"/Mouse/rightButton", "<Mouse>/rightButton", true},
                 {"Keyboard/e", "", false},                    {"/Keyboard", "", false}};
    for (const auto& c : cases) {
        EXPECT_EQ(game::RebindButton::BindingPathOf(c.control), c.binding) << c.control;
        EXPECT_EQ(game::RebindButton::IsExcludedControl(c.control), c.excluded) << c.control;
    }
}

}  // namespace
