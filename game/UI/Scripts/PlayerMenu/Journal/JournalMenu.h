#pragma once
// JournalMenu: the detective's casebook, a top-bar menu with four pages behind four tabs:
// 0 deductions, 1 suspects, 2 evidence, 3 map. The menu service toggles it (from the HUD's
// journal button, its close buttons and the game's own openers) and holds it as its player menu.
//
// A page switch takes 0.3 s of real time: the page shown fades out over 0.15 s while the banner
// takes the new tab's colour and the title fades out; then the old page is hidden, the title
// changes and the new page fades in over 0.15 s with the title. A switch asked for during one
// finishes that one at once. Showing the deduction page rebuilds its list every time.
//
// Turning on, the journal rises from 1100 below to 112 below its place while it fades in over
// 0.15 s and takes input when it has arrived; turning off it fades over 0.15 s while it drops in
// 0.25 s, then hides. The page shown survives closing. While it is shown the music is the
// thinking tune; hidden, the area's own music comes back.
#include <string>

#include "engine/tween/Sequence.h"
#include "game/UI/Scripts/PlayerMenu/TopBarMenu.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace game {

class DeductionListMenu;
class LocalizableTMPText;

class JournalMenu : public TopBarMenu {
public:
    static constexpr int kDeductionPage = 0;
    static constexpr int kSuspectsPage = 1;
    static constexpr int kEvidencePage = 2;
    static constexpr int kMapPage = 3;
    static constexpr float kHiddenY = -1100.0f;
    static constexpr float kShownY = -112.0f;
    static constexpr float kFadeSeconds = 0.15f;
    static constexpr float kDropSeconds = 0.25f;
    static constexpr float kTabletHudScale = 0.85f;

    engine::Image* bannerImage = nullptr;
    LocalizableTMPText* leftBannerTitle = nullptr;
    engine::CanvasGroup* deductionPage = nullptr;
    engine::CanvasGroup* evidencePage = nullptr;
    engine::CanvasGroup* suspectsPage = nullptr;
    engine::CanvasGroup* mapPage = nullptr;
    engine::GameObject* prompts = nullptr;
    BaseButton* closePromptButton = nullptr;
    BaseButton* closeBorderButton = nullptr;
    DeductionListMenu* deductionListMenu = nullptr;
    BaseButton* mobileClosePrompt = nullptr;

    static void Describe(engine::Fields<JournalMenu>& f);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void TurnOn() override;
    void TurnOff() override;
    void SwitchMenu(int menu, bool playSound, int direction) override;

    /// The close buttons' handler: the menu service's toggle closes the journal.
    void CloseMenu(BaseButton* pressed);
    int GetCurrentPage() const { return _currentSubMenu; }
    /// The page of a tab number; none outside 0 to 3.
    engine::CanvasGroup* GetPage(int page) const;
    /// The title key of a page; "" outside 0 to 3.
    static std::string GetTitleKey(int page);

private:
    void SubscribeCloseButtons();
    void UnsubscribeCloseButtons();
    void FadeOutShownPage(int menu);
    void ShowNewPage(int menu);
    void FadeInNewPage(int menu);
    engine::Color TabColor(int menu) const;
    void FadeTitle(float alpha, bool join);

    engine::Sequence _turnSequence;
    engine::CanvasGroup* _currentPage = nullptr;
    engine::CanvasGroup* _oldPage = nullptr;
};

}  // namespace game
