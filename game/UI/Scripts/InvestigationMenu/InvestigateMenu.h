#pragma once
// InvestigateMenu: the inspection panel, the one long-lived screen around a close-up picture that
// the player searches with the magnifying glass. It copies the picture from its template (the
// copy keeps the template's name: the inspection's key), slides in its column of clue boxes
// (three, four for the guest book), remembers which pictures are completed and closes again,
// playing the picture's after-conversation when it was completed during this opening.
//
// Showing and hiding follow the panel's root (`baseObject`, this component's object): the menu
// service calls Setup and then activates the root, so the boxes are emptied before the glass of
// the new picture fills those of a completed one. All animations run on real time; the game is
// paused while the panel is open.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/Fields.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {
class Template;
}

namespace game {

class BaseButton;
class InvestigateClueBox;
class SpyglassPosition;
class TutorialMessageSO;

class InvestigateMenu : public engine::Behaviour {
public:
    static constexpr const char* kFourBoxPicture = "velt2_InspectionObject_GuestBook";

    engine::GameObject* baseObject = nullptr;
    /// The sliding column that holds the clue boxes.
    engine::RectTransform* rectTransform = nullptr;
    std::vector<InvestigateClueBox*> clueBoxes;
    /// The asset names of the completed pictures, in completion order; names are only appended.
    static std::vector<std::string> CompletedInspections;
    /// Shown by the menu service before the first inspection (once its tutorial overlay exists).
    const TutorialMessageSO* inspectTutorial = nullptr;
    const TutorialMessageSO* suspectTutorial = nullptr;
    BaseButton* closeButton = nullptr;
    BaseButton* closeButton2 = nullptr;
    engine::GameObject* prompt1 = nullptr;
    engine::GameObject* prompt2 = nullptr;
    /// The completion prompt.
    engine::GameObject* prompt3 = nullptr;
    /// Raised when a picture completed during its opening closes with its after-conversation.
    static engine::Event<> OnCompleteInspection;
    /// The group transparency of the picture now open.
    engine::CanvasGroup* canvasGroup = nullptr;
    InvestigateClueBox* fourthClueBox = nullptr;

    /// Copies the picture from `picture` under the panel and starts sliding the panel in.
    void Setup(const engine::Template& picture);
    void SetFourClue(bool on);
    /// True when no box still shows "???".
    bool CheckComplete() const;
    void SetComplete();
    /// Starts closing; `afterConvo` ("" none) plays afterwards when the picture was completed in
    /// this opening; `interval` waits 0.6 s first.
    void CloseMenu(const std::string& afterConvo, bool interval);
    void CloseMenu(BaseButton* pressed);

    static std::vector<std::string> Save();
    static void Load(const std::vector<std::string>& saved);
    static bool IsCompleted(const std::string& pictureName);

    /// The picture now open, or none.
    engine::GameObject* Picture() const { return _picture.get(); }
    bool IsFirstTime() const { return _firstTime; }

    void OnEnable() override;
    void OnDisable() override;
    static void Describe(engine::Fields<InvestigateMenu>& f);

private:
    void SubscribeCloseButtons();
    void UnsubscribeCloseButtons();
    void PlacePicture(engine::RectTransform& picture) const;
    void ShowPicture();
    void FinishClosing(const std::string& afterConvo);
    SpyglassPosition* Glass() const;

    engine::Sequence _showSequence;
    engine::Ref<engine::GameObject> _picture;
    std::string _pictureName;
    bool _firstTime = false;
};

}  // namespace game
