/*
 * Opens and closes the game's menus and keeps the pause, input map and HUD in step with them.
 * Button presses reach CheckToPause or CheckToPlayerMenu, which ask CheckToMenu for permission,
 * turn a menu on or off, and then call EnterMenu or ExitMenu. The static methods work on the
 * single Instance, and its _inMenu flag makes repeated enters or exits harmless. The interrogation
 * sets that flag itself, and so skips the pause and the background.
 */
#include "game/UI/Scripts/MenuService.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RunStatics.h"
#include "engine/core/Transform.h"
#include "engine/data/SceneLoader.h"
#include "engine/data/TypeRegistry.h"
#include "engine/input/Gamepad.h"
#include "engine/input/InputSystem.h"
#include "engine/os/SystemInfo.h"
#include "engine/render/Display.h"
#include "engine/ui/Image.h"
#include "game/Audio/AudioService.h"
#include "game/BoolsAndChecks/BoolService.h"
#include "game/Dialogue/DialogueService.h"
#include "game/Gameplay/Units/PlayerUnit.h"
#include "game/InputSystemPlus/Services/InputService.h"
#include "game/InputSystemPlus/UI/Menus/MenuInput.h"
#include "game/InstanceAreas/InstanceService.h"
#include "game/Interaction/InteractObject.h"
#include "game/Saving/SaveService.h"
#include "game/UI/Scripts/HintMenu/HintListMenu.h"
#include "game/UI/Scripts/Hud/Tutorial/OverlayTutorialBox.h"
#include "game/UI/Scripts/Hud/Tutorial/TutorialMessageSO.h"
#include "game/UI/Scripts/InvestigationMenu/InvestigateMenu.h"
#include "game/Triggers/Sequences/TriggerService.h"
#include "game/UI/Scripts/MainMenu/PauseBGFade.h"
#include "game/UI/Scripts/Interrogate/InterrogateMenu.h"
#include "game/UI/Scripts/PasswordMenu/PasswordMenu.h"
#include "game/UI/Scripts/PlayerMenu/ConfirmMenu.h"
#include "game/UI/Scripts/PlayerMenu/Journal/JournalMenu.h"
#include "game/UI/Scripts/SuspectMenu/SuspectService.h"
#include "game/UI/Scripts/PlayerMenu/GetItem/GetItemMenu.h"
#include "game/Utility/DevConsole/ConsoleCommander.h"
#include "game/Utility/ServiceSingleton.h"
#include "game/Utility/SettingsService.h"
#include "game/Utility/TimeService.h"
#include "game/Videos/EndStatsMenu.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(MenuService)

engine::Ref<MenuService> MenuService::Instance;
bool MenuService::PauseMenuUsable = true;
bool MenuService::PlayerMenuUsable = true;
bool MenuService::CutsceneForceNoMenu = false;
std::string MenuService::identifier;
bool MenuService::isIpad = false;

namespace {

// Restores the starting values given in the definitions above. Clearing identifier also makes
// IsTablet read the device model again.
CASEBOOK_RESET_EACH_RUN([] {
    MenuService::PauseMenuUsable = true;
    MenuService::PlayerMenuUsable = true;
    MenuService::CutsceneForceNoMenu = false;
    MenuService::identifier.clear();
    MenuService::isIpad = false;
})

bool RootActive(const MenuInput* menu) {
    // A menu counts as open when its baseObject is active in the hierarchy. A null or dead menu,
    // or one without a baseObject, counts as closed.
    return menu && engine::IsAlive(menu) && menu->baseObject && menu->baseObject->activeInHierarchy();
}

// Unlike the overload above, a panel without a baseObject is judged by its own object, which is
// also the one OpenInvestigateMenu activates in that case.
bool RootActive(const InvestigateMenu* panel) {
    if (!panel || !engine::IsAlive(panel)) return false;
    const engine::GameObject* root = panel->baseObject ? panel->baseObject : panel->gameObject();
    return root->activeInHierarchy();
}

bool Turning(const MenuInput* menu) { return menu && menu->IsTurningOnOrOff(); }

void PlaySound(const char* key) { AudioService::PlaySound(key); }

// Null when there is no input system as well as when it has no gamepad, so callers need a single
// test.
engine::Gamepad* PresentGamepad() {
    const engine::InputSystem* input = engine::InputSystem::TryCurrent();
    return input ? input->gamepad() : nullptr;
}

constexpr const char* kIntroScene = "IntroScene";
constexpr const char* kStartMenuCanvas = "StartMenuCanvas";
constexpr float kTabletMinDiagonalInches = 6.5f;
constexpr int kTabletMinLongSide = 800;

}  // namespace

void MenuService::Describe(engine::Fields<MenuService>& f) {
    f("pauseMenu", &MenuService::pauseMenu);
    f("settingsMenu", &MenuService::settingsMenu);
    f("achievementMenu", &MenuService::achievementMenu);
    f("playerMenu", &MenuService::playerMenu);
    f("getItemMenu", &MenuService::getItemMenu);
    f("confirmMenu", &MenuService::confirmMenu);
    f("investigateMenu", &MenuService::investigateMenu);
    f("interrogateMenu", &MenuService::interrogateMenu);
    f("tutorialOverlayMenu", &MenuService::tutorialOverlayMenu);
    f("hintListMenu", &MenuService::hintListMenu);
    f("hintsTutorial", &MenuService::hintsTutorial);
    f("videoSubtitles", &MenuService::videoSubtitles);
    f("videoSubtitlesOutline", &MenuService::videoSubtitlesOutline);
    f("frameCountText", &MenuService::frameCountText);
    f("bgFade", &MenuService::bgFade);
}

// --- lifecycle -----------------------------------------------------------------------------------

void MenuService::Awake() { ClaimInstance(Instance, this); }

void MenuService::OnEnable() {
    HybridInput::OnEnable();
    // Looked up now for the scene already loaded, and again through FinishedLoadingScene below,
    // because the start menu belongs to a canvas found by name.
    FindStartMenu();
    EnableInput();
    if (InstanceService* areas = InstanceService::Instance.get())
        areas->FinishedLoadingScene.Add(this, &MenuService::FindStartMenu);
    if (getItemMenu) DialogueService::OnEndedConversation.Add(getItemMenu, &GetItemMenu::TryShowPendingNotifications);
}

void MenuService::OnDisable() {
    HybridInput::OnDisable();
    if (InstanceService* areas = InstanceService::Instance.get())
        areas->FinishedLoadingScene.Remove(this, &MenuService::FindStartMenu);
    // HideInterrogateMenu adds this handler, not OnEnable. It is removed here so that a
    // conversation ending later does not reopen the interrogation through a disabled service.
    DialogueService::OnEndedConversation.Remove(this, &MenuService::ReshowInterrogateMenu);
    if (getItemMenu) DialogueService::OnEndedConversation.Remove(getItemMenu, &GetItemMenu::TryShowPendingNotifications);
}

void MenuService::FindStartMenu() {
    // Reset first, so that a scene without the canvas, or with an empty one, leaves no start menu
    // from an earlier scene.
    _startMenu.reset();
    const engine::GameObject* canvas = engine::GameObject::Find(kStartMenuCanvas);
    if (!canvas || canvas->transform()->childCount() == 0) return;
    // Only the canvas's first child is examined, so the order of its children matters.
    _startMenu = canvas->transform()->GetChild(0)->gameObject()->GetComponent<MenuInput>();
}

void MenuService::StartDown() { CheckToPause(); }

void MenuService::PlayerMenuDown() { CheckToPlayerMenu(); }

// --- state checks --------------------------------------------------------------------------------

bool MenuService::CheckToMenu() {
    // Without a service the menu tests below are skipped and the global flags alone decide.
    const MenuService* self = Instance.get();
    if (InstanceService::LoadingScene || !PauseMenuUsable || TriggerService::InCutscene) return false;
    if (self && RootActive(self->settingsMenu)) return false;
    if (InstanceService::IsMainMenu()) return false;
    if (self && RootActive(self->getItemMenu)) return false;
    if (DialogueService::InDialogue) return false;
    if (self && (RootActive(self->investigateMenu) || RootActive(self->interrogateMenu) ||
                 RootActive(self->tutorialOverlayMenu)))
        return false;
    if (ConsoleCommander::On || CutsceneForceNoMenu || PasswordMenu::On) return false;
    if (self && RootActive(self->achievementMenu)) return false;
    if (EndStatsMenu::On) return false;
    // The pause menu and the journal are not tested anywhere here: CheckToPause and
    // CheckToPlayerMenu must get past this check while their menu is open, or they could not close
    // it.
    return !(self && RootActive(self->hintListMenu));
}

// Broader than _inMenu: loading, the main menu, dialogue, the console and forced cutscene states
// also answer true, even when no menu is showing.
bool MenuService::IsInMenu() {
    const MenuService* self = Instance.get();
    if (InstanceService::LoadingScene || InstanceService::IsMainMenu() || DialogueService::InDialogue) return true;
    if (ConsoleCommander::On || CutsceneForceNoMenu || PasswordMenu::On || EndStatsMenu::On) return true;
    if (!self) return false;
    if (RootActive(self->investigateMenu)) return true;
    // Converted to MenuInput pointers first, because the braced list in the loop needs elements of
    // one type.
    MenuInput* popup = self->getItemMenu;
    MenuInput* questions = self->interrogateMenu;
    MenuInput* tutorial = self->tutorialOverlayMenu;
    MenuInput* hintBook = self->hintListMenu;
    for (const MenuInput* menu : {self->pauseMenu, self->settingsMenu, popup, questions, tutorial,
                                  self->achievementMenu, hintBook})
        if (RootActive(menu)) return true;
    // Covers the journal, which is not in the list above but sets this flag through EnterMenu.
    return self->_inMenu;
}

bool MenuService::IsTablet() {
    const engine::DeviceFacts& device = engine::SystemInfo::device();
    // The model is read once and kept, and isIpad is worked out along with it; later calls skip
    // this block.
    if (identifier.empty()) {
        identifier = device.model;
        isIpad = identifier.starts_with("iPad");
    }
    if (isIpad) return true;
    const glm::ivec2 screen = engine::Display::size();
    const int longSide = std::max(screen.x, screen.y);
    const int shortSide = std::min(screen.x, screen.y);
    // Apart from iPads, only Android devices go on to be measured. A long side under 800 pixels is
    // refused whatever the density.
    if (longSide < kTabletMinLongSide || device.platform != engine::RuntimePlatform::Android) return false;
    // A device that gives no density, or a screen with no height, cannot be measured: a phone.
    if (device.dpi <= 0.0f || shortSide <= 0) return false;
    // Pixels divided by dots per inch give inches. 2560x1600 at 300 dpi is about 8.5 by 5.3
    // inches, a diagonal of about 10.1, which passes the 6.5 limit.
    const float diagonal = std::hypot(screen.x / device.dpi, screen.y / device.dpi);
    if (diagonal < kTabletMinDiagonalInches) return false;
    // Integer division, so any ratio below 2 passes. 2400x1080 at 400 dpi measures about 6.6
    // inches, but 2400 / 1080 gives 2 and it stays a phone; 2560 / 1600 gives 1, a tablet.
    return longSide / shortSide < 2;
}

bool MenuService::IsInStartMenu() {
    if (!Instance) return false;
    // Searches again on each call, so the answer fits the scene as it is now and does not wait for
    // the load event.
    Instance->FindStartMenu();
    return static_cast<bool>(Instance->_startMenu);
}

// --- the in-menu state ---------------------------------------------------------------------------

void MenuService::EnterMenu(bool dontSound) {
    MenuService* self = Instance.get();
    // When a menu is already open nothing is repeated, and that includes the pause sound.
    if (!self || self->_inMenu) return;
    self->_inMenu = true;
    if (self->bgFade) self->bgFade->On();
    TimeService::SetPause(true);
    if (!dontSound) PlaySound("audio_ui_general_pause");
    self->TakeWorldControls();
    if (engine::Gamepad* pad = PresentGamepad()) pad->PauseHaptics();
}

void MenuService::ExitMenu(bool dontSound) {
    MenuService* self = Instance.get();
    if (!self || !self->_inMenu) return;
    self->_inMenu = false;
    if (!dontSound) PlaySound("audio_ui_general_close_pause");
    if (self->bgFade) self->bgFade->Off();
    // Time resumes before the check below, so it runs again even when a conversation or sequence
    // keeps the other controls.
    TimeService::SetPause(false);
    // A conversation or a sequence set the map, the interactions and the HUD itself; it gives
    // them back when it ends.
    if (DialogueService::InDialogue || TriggerService::InCutscene) return;
    self->GiveWorldControls();
    if (engine::Gamepad* pad = PresentGamepad()) pad->ResumeHaptics();
}

// GiveWorldControls undoes these three changes, so a change added to one belongs in the other too.
// The interrogation calls this directly, without EnterMenu.
void MenuService::TakeWorldControls() {
    InputService::SetActionMap("UI");
    InteractObject::DisableInteractions(true);
    OnHideHUD.Invoke(true);
}

void MenuService::GiveWorldControls() {
    InteractObject::DisableInteractions(false);
    InputService::SetActionMap("Gameplay");
    OnHideHUD.Invoke(false);
}

void MenuService::HideHud(bool hide) {
    if (Instance) Instance->OnHideHUD.Invoke(hide);
}

void MenuService::SetBGFade(float value) {
    const MenuService* self = Instance.get();
    if (!self || !self->bgFade || !self->bgFade->bgImage) return;
    // Writes the image's color directly, without going through the fade's On or Off.
    self->bgFade->bgImage->setColor({0.0f, 0.0f, 0.0f, value});
}

// --- openers -------------------------------------------------------------------------------------

bool MenuService::CheckToPause() {
    MenuService* self = Instance.get();
    if (!self || !CheckToMenu()) return false;
    // Order decides what the button does: close an open pause menu, else close an open journal,
    // else open the pause menu.
    if (RootActive(self->pauseMenu)) {
        // A press during the menu's transition is refused, so TurnOff cannot start while the menu
        // is still turning on or off.
        if (Turning(self->pauseMenu)) return false;
        self->pauseMenu->TurnOff();
        ExitMenu(false);
        return true;
    }
    if (RootActive(self->playerMenu)) {
        if (Turning(self->playerMenu)) return false;
        self->playerMenu->TurnOff();
        PlaySound("audio_ui_book_close");
        // True silences the general closing sound, since the book sound has just been played.
        ExitMenu(true);
        return true;
    }
    if (!self->pauseMenu) {
        engine::Log::Warning("MenuService: the services scene holds no pause menu");
        return false;
    }
    if (Turning(self->pauseMenu)) return false;
    // The player's position is recorded when the pause menu opens, not when it closes.
    if (const PlayerUnit* detective = PlayerUnit::Instance.get())
        PlayerUnit::lastTeleportPosition = detective->transform()->position();
    self->pauseMenu->TurnOn();
    EnterMenu(false);
    return true;
}

bool MenuService::CheckToPlayerMenu() {
    MenuService* self = Instance.get();
    if (!self || !CheckToMenu()) return false;
    const InstanceArea* area = InstanceService::CurrentInstance.get();
    // The journal needs a current area, and the intro scene refuses it.
    if (!area || area->sceneName == kIntroScene || !PlayerMenuUsable) return false;
    if (!self->playerMenu) {
        engine::Log::Warning("MenuService: the services scene holds no journal");
        return false;
    }
    return self->ToggleJournal();
}

bool MenuService::ToggleJournal() {
    // The journal pointer is used below without a null test; CheckToPlayerMenu has already made
    // sure it is set.
    if (Turning(playerMenu)) return false;
    if (RootActive(playerMenu)) {
        playerMenu->TurnOff();
        PlaySound("audio_ui_book_close");
        ExitMenu(true);
        // Must follow ExitMenu: a tutorial opened here calls EnterMenu, which would do nothing
        // while _inMenu was still set.
        CheckForTutorialConversation();
        return true;
    }
    // The journal does not open on top of the pause menu; that press is refused.
    if (RootActive(pauseMenu)) return false;
    playerMenu->TurnOn();
    PlaySound("audio_ui_book_open");
    EnterMenu(true);
    // A name that can be completed now takes the journal straight to the suspect page.
    if (SuspectService::CanCompleteAnyName()) playerMenu->SwitchMenu(JournalMenu::kSuspectsPage, false, 0);
    return true;
}

bool MenuService::OpenPlayerMenuOnSpecificPage(int page) {
    const bool toggled = CheckToPlayerMenu();
    JournalMenu* journal = Instance ? Instance->playerMenu : nullptr;
    // Applied after the toggle, so the requested page wins over the suspect page that
    // ToggleJournal may have chosen.
    if (toggled && journal && page != journal->GetCurrentPage()) journal->SwitchMenu(page, false, 0);
    return toggled;
}

void MenuService::CheckForTutorialConversation() {
    // The play count of zero keeps this conversation from starting again after later journal
    // closings.
    if (BoolService::CheckCondition("c_deduction_reception_not_done") &&
        BoolService::CheckCondition("c_rec_deduction_tut_check_inv") &&
        DialogueService::GetConversationPlays("ACT1_reception_after_suspect_monologue") == 0 && DialogueService::Instance)
        DialogueService::Instance->PlayConversation("ACT1_reception_after_suspect_monologue");
    // Independent of the conversation above: it needs the second act started and the tutorial's
    // own flag still unset.
    if (BoolService::CheckBool("b_act2_start") && !BoolService::CheckBool("b_act2_hints_tutorial") && Instance)
        OpenTutorialOverlayMenu(Instance->hintsTutorial);
}

bool MenuService::OpenTutorialOverlayMenu(const TutorialMessageSO* tutorialMessage) {
    MenuService* self = Instance.get();
    if (!tutorialMessage || tutorialMessage->AlreadyShown()) return false;
    if (!self || !self->tutorialOverlayMenu) {
        engine::Log::Warning("MenuService: the services scene holds no tutorial overlay");
        return false;
    }
    // Marked only once the overlay is known to exist, so a missing overlay does not use up the
    // tutorial.
    tutorialMessage->MarkShown();
    self->tutorialOverlayMenu->SetupTutorial(tutorialMessage);
    self->tutorialOverlayMenu->TurnOn();
    EnterMenu(true);
    return true;
}

void MenuService::OpenInvestigateMenu(const engine::Template* picture) {
    MenuService* self = Instance.get();
    if (!self) return;
    // A null picture means the one stored while the inspection tutorial was showing.
    if (!picture) picture = self->_rememberedPicture;
    InvestigateMenu* panel = self->investigateMenu;
    if (!picture || !panel) {
        engine::Log::Warning(panel ? "MenuService: no inspection picture to open"
                                   : "MenuService: the services scene holds no inspection panel");
        return;
    }
    // The overlay reopens the inspection, with no picture, when its tutorial closes.
    if (panel->inspectTutorial && OpenTutorialOverlayMenu(panel->inspectTutorial)) {
        // The first call with a picture shows the tutorial, stores the picture and stops here. The
        // later call with null takes the stored picture, finds the tutorial already shown, and
        // goes on to open the panel.
        self->_rememberedPicture = picture;
        return;
    }
    panel->Setup(*picture);
    (panel->baseObject ? panel->baseObject : panel->gameObject())->SetActive(true);
    EnterMenu(false);
    // Forgotten once shown, so another call without a picture logs a warning and does not reopen
    // this one.
    self->_rememberedPicture = nullptr;
}

void MenuService::OpenInterrogateMenu(InteractObject* /*interactObject*/, const InterrogateSO* interrogateSO) {
    MenuService* self = Instance.get();
    if (!self || !interrogateSO) return;
    InterrogateMenu* menu = self->interrogateMenu;
    if (!menu) {
        engine::Log::Warning("MenuService: the services scene holds no interrogation menu");
        return;
    }
    (menu->baseObject ? menu->baseObject : menu->gameObject())->SetActive(true);
    menu->Setup(*interrogateSO);
    // Set directly because EnterMenu would also pause time and show the background. While it is
    // set, further EnterMenu calls return at once.
    self->_inMenu = true;
    self->TakeWorldControls();
}

void MenuService::HideInterrogateMenu() {
    if (!Instance) return;
    // Hides nothing itself, but arranges for the menu to return when the conversation ends.
    // Removing before adding leaves a single subscription however often this is called.
    DialogueService::OnEndedConversation.Remove(Instance.get(), &MenuService::ReshowInterrogateMenu);
    DialogueService::OnEndedConversation.Add(Instance.get(), &MenuService::ReshowInterrogateMenu);
}

void MenuService::ReshowInterrogateMenu() {
    // Unsubscribes first, so one hiding leads to one return, and the handler is dropped even if
    // there is no menu to reopen.
    DialogueService::OnEndedConversation.Remove(this, &MenuService::ReshowInterrogateMenu);
    if (!interrogateMenu) return;
    interrogateMenu->ReOpenMenu();
    _inMenu = true;
    TakeWorldControls();
}

void MenuService::CloseInterrogateMenu(bool hiding) {
    MenuService* self = Instance.get();
    if (!self) return;
    // Time and the background are left alone, because OpenInterrogateMenu did not change them.
    self->_inMenu = false;
    InputService::SetActionMap("Gameplay");
    InteractObject::DisableInteractions(false);
    self->OnHideHUD.Invoke(false);
    // When hiding, the menu is expected back through ReshowInterrogateMenu, so listeners are not
    // told that it closed for good.
    if (!hiding) self->OnCloseInterrogateMenu.Invoke();
}

void MenuService::OpenGetItemMenu(const InventoryItem* item) {
    MenuService* self = Instance.get();
    if (!self || !self->getItemMenu) {
        engine::Log::Warning("MenuService: there is no item-received popup to show");
        return;
    }
    // The item is set before the popup turns on.
    self->getItemMenu->SetItem(item);
    self->getItemMenu->TurnOn();
    EnterMenu(false);
}

void MenuService::OpenHintMenu() {
    MenuService* self = Instance.get();
    if (!self) return;
    if (!self->hintListMenu) {
        engine::Log::Warning("MenuService: the services scene holds no hint book");
        return;
    }
    self->hintListMenu->TurnOn();
    PlaySound("audio_ui_book_open");
    // Silent, because the book sound above stands in for the general pause sound.
    EnterMenu(true);
}

void MenuService::CloseSettings() {
    const engine::Ref<MenuService> self = Instance;
    if (!self) return;
    // The screen closes whatever the write reports: the settings stay in memory either way.
    SaveService::SaveSettings(SettingsService::Instance().SaveSettings(), [self](bool) {
        // The lambda holds its own Ref, tested again here in case the service is gone by the time
        // the write reports back.
        if (!self) return;
        if (self->settingsMenu) self->settingsMenu->TurnOff();
        self->ReopenMenuBehind();
    });
}

void MenuService::CloseAchievements() {
    MenuService* self = Instance.get();
    if (!self) return;
    if (self->achievementMenu) self->achievementMenu->TurnOff();
    // Nothing is saved here, so the menu behind returns at once, without the callback
    // CloseSettings needs.
    self->ReopenMenuBehind();
}

void MenuService::ReopenMenuBehind() {
    // Neither EnterMenu nor ExitMenu is called, so the pause and in-menu state stay as they were.
    // With no menu behind, nothing happens.
    MenuInput* behind = InstanceService::IsMainMenu() ? _startMenu.get() : pauseMenu;
    if (behind) behind->TurnOn();
}

}  // namespace game
