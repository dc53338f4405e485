#pragma once
// MenuService: the coordinator of the game's fixed menus and of the in-menu state. Every opener
// goes through it: it decides whether a menu may open now (CheckToMenu), enters the in-menu state
// (paused, background shown, "UI" map, world interactions off, HUD hidden) and leaves it again.
// Leaving during a conversation or a scripted sequence gives back time and the background only:
// the map, the interactions and the HUD stay as the conversation or sequence set them. Entering
// and leaving do nothing when the state already is as asked, so a menu opened from a menu pauses
// and resumes once. The interrogation opens without pausing and without the background.
//
// It hears the Start button in both maps (a HybridInput): Start toggles the pause menu, or
// closes the journal. No opener reports an error: one that may not act answers false or does
// nothing. Screens of the casebook and the guidance that this build does not hold yet (see the
// fields marked so) are refused with a line in the engine log; their roots count as closed.
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/Fields.h"
#include "engine/ui/RichText.h"
#include "game/InputSystemPlus/Base/HybridInput.h"

namespace engine {
class Template;
}

namespace game {

class ConfirmMenu;
class GetItemMenu;
class HintListMenu;
class InteractObject;
class InterrogateMenu;
class InterrogateSO;
class InvestigateMenu;
class InventoryItem;
class JournalMenu;
class MenuInput;
class OverlayTutorialBox;
class PauseBGFade;
class TutorialMessageSO;

class MenuService : public HybridInput {
public:
    static engine::Ref<MenuService> Instance;
    /// While false neither the pause menu nor the journal opens or closes.
    static bool PauseMenuUsable;
    /// While false the journal does not open or close.
    static bool PlayerMenuUsable;
    /// Set by scripted sequences and the splash: while set no menu opens.
    static bool CutsceneForceNoMenu;
    /// The device model, read at the first tablet check (empty before).
    static std::string identifier;
    static bool isIpad;

    MenuInput* pauseMenu = nullptr;
    MenuInput* settingsMenu = nullptr;
    MenuInput* achievementMenu = nullptr;
    /// The shared yes/no question.
    ConfirmMenu* confirmMenu = nullptr;
    /// The item-received popup; it hears every conversation end, to show the popups held back.
    GetItemMenu* getItemMenu = nullptr;
    /// The inspection panel.
    InvestigateMenu* investigateMenu = nullptr;
    /// The journal.
    JournalMenu* playerMenu = nullptr;
    /// The question pictures of the interrogation.
    InterrogateMenu* interrogateMenu = nullptr;
    /// The tutorial overlay.
    OverlayTutorialBox* tutorialOverlayMenu = nullptr;
    /// The hint book.
    HintListMenu* hintListMenu = nullptr;
    /// The cutscene videos' subtitle label and its outline copy.
    engine::RichText* videoSubtitles = nullptr;
    engine::RichText* videoSubtitlesOutline = nullptr;
    /// Nothing uses it.
    engine::RichText* frameCountText = nullptr;
    PauseBGFade* bgFade = nullptr;
    /// The hint-book tutorial shown once when the second act starts.
    const TutorialMessageSO* hintsTutorial = nullptr;

    /// HUD elements and interactable objects follow it (true: hide).
    engine::Event<bool> OnHideHUD;
    /// Raised when the interrogation menu closes for good.
    engine::Event<> OnCloseInterrogateMenu;

    static void Describe(engine::Fields<MenuService>& f);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void StartDown() override;
    void PlayerMenuDown() override;

    // State checks.
    /// Whether a fixed menu may open or close now; an open pause menu or journal does not block it.
    static bool CheckToMenu();
    static bool IsInMenu();
    /// Whether the device is a tablet (the tablet layouts); false when the screen or its dots per
    /// inch are unknown.
    static bool IsTablet();
    static bool IsInStartMenu();

    // The in-menu state.
    static void EnterMenu(bool dontSound);
    static void ExitMenu(bool dontSound);
    /// Raises OnHideHUD on the service, when there is one.
    static void HideHud(bool hide);
    /// The background becomes black with this alpha.
    static void SetBGFade(float value);

    // Openers.
    static bool CheckToPause();
    static bool CheckToPlayerMenu();
    /// Opens or closes the journal; an opened journal shows `page` (0 deductions, 1 suspects,
    /// 2 evidence, 3 map). Answers whether the journal opened or closed.
    static bool OpenPlayerMenuOnSpecificPage(int page);
    static void CheckForTutorialConversation();
    /// Shows a tutorial once: false, and nothing shown, when its flag is already set (or there
    /// is no tutorial or no overlay).
    static bool OpenTutorialOverlayMenu(const TutorialMessageSO* tutorialMessage);
    /// Opens the inspection of `picture`; none reopens the one that waited behind its tutorial.
    static void OpenInvestigateMenu(const engine::Template* picture);
    static void OpenInterrogateMenu(InteractObject* interactObject, const InterrogateSO* interrogateSO);
    static void HideInterrogateMenu();
    static void CloseInterrogateMenu(bool hiding);
    static void OpenGetItemMenu(const InventoryItem* item);
    static void OpenHintMenu();
    static void CloseSettings();
    static void CloseAchievements();

private:
    void FindStartMenu();
    void ReshowInterrogateMenu();
    /// After the settings or achievements close: the main menu's start menu, or the pause menu.
    void ReopenMenuBehind();
    /// Interactions off, "UI" map, HUD hidden: what every in-menu state takes away.
    void TakeWorldControls();
    void GiveWorldControls();
    bool ToggleJournal();

    bool _inMenu = false;
    engine::Ref<MenuInput> _startMenu;
    /// The inspection picture that waits behind the inspection tutorial.
    const engine::Template* _rememberedPicture = nullptr;
};

}  // namespace game
