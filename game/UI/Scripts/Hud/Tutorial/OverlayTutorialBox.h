#pragma once
// OverlayTutorialBox: the tutorial overlay, a paged box over the paused game. Each page shows a
// clip and a text; paging slides the page out to one side and the next one in from the other
// (0.35 s, input off meanwhile). The close prompt shows once the last page has been reached and
// stays even after paging back. Closing fades the box out (0.15 s), marks the tutorial seen,
// leaves the menu state unless the tutorial says otherwise and raises OnClose; after the fade it
// opens the tutorial's journal page (and plays its conversation at the next HUD show), or
// reopens the inspection that waited behind it. Everything runs on real time.
//
// On the touch build the arrows are hidden: a tap anywhere shows the next page, and only the
// close button closes. The menu's x position is the page index.
#include <memory>

#include "engine/data/Fields.h"
#include "engine/tween/Sequence.h"
#include "game/InputSystemPlus/UI/Menus/MenuInput.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class RichText;
class VideoPlayer;
}  // namespace engine

namespace game {

class BaseButton;
class LocalizableTMPText;
class SettingsMenuArrowButton;
class TutorialMessageSO;

class OverlayTutorialBox : public MenuInput {
public:
    engine::RectTransform* rectTransform = nullptr;  // the sliding page panel
    SettingsMenuArrowButton* leftArrow = nullptr;
    SettingsMenuArrowButton* rightArrow = nullptr;
    engine::RichText* valueText = nullptr;  // "2/3"
    engine::VideoPlayer* videoPlayer = nullptr;
    /// Where the clip is seen: the video player draws into a texture this image shows.
    engine::Image* videoImage = nullptr;
    LocalizableTMPText* message = nullptr;
    LocalizableTMPText* title = nullptr;
    engine::CanvasGroup* canvasGroup = nullptr;
    engine::GameObject* closePrompt = nullptr;
    engine::GameObject* closePromptMobile = nullptr;
    BaseButton* promptCloseButton = nullptr;
    BaseButton* promptCloseButtonMobile = nullptr;

    /// Raised when a tutorial starts closing.
    static engine::Event<> OnClose;

    static void Describe(engine::Fields<OverlayTutorialBox>& f);

    void SetupTutorial(const TutorialMessageSO* tutorial);
    void ChangeValue(int change);
    void CloseMenu();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void StartDown() override;
    void Mouse0Down() override;
    void AcceptDown() override;
    void UpdatePosition(glm::ivec2 position) override;
    void TurnOn() override;
    void TurnOff() override;

    const TutorialMessageSO* CurrentTutorial() const { return _currentTutorial; }
    int PageIndex() const { return _currentPosition.x; }
    bool CanClose() const { return _canClose; }

private:
    void SetMessage(bool backwards);
    void ShowPage(float enterFromX);
    void PlayClip(const struct TutorialMessage& page);
    void CheckArrowsForEnable();
    void LeftArrowPressed(BaseButton* button);
    void RightArrowPressed(BaseButton* button);
    void ClosePressed(BaseButton* button);
    void AskForNextPage();
    void TryFinishCloseMenu();
    void TryStartTutorialAfterConvo(bool hide);
    bool LeftArrowUnderPointer() const;

    const TutorialMessageSO* _currentTutorial = nullptr;
    /// The tutorial whose journal page is open: its conversation waits for the HUD to come back.
    const TutorialMessageSO* _tutorialAfterJournal = nullptr;
    engine::Sequence _messageSequence;
    engine::Sequence _turnSequence;
    bool _canClose = false;
    bool _closing = false;
};

}  // namespace game
