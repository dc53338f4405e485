/*
 * Runs one inspection from opening to closing. Setup copies the picture, hands this panel to the
 * picture's glass and starts the slide-in; enabling the object parks the column off screen and
 * empties the boxes. While the picture is open the glass fills the boxes, asks CheckComplete and
 * appends the name to the static list. Closing plays a sequence whose end destroys the copy,
 * switches the panel off, leaves the menu and only then starts a conversation. Showing and closing
 * share _showSequence, so starting one kills the other.
 */
#include "game/UI/Scripts/InvestigationMenu/InvestigateMenu.h"

#include <algorithm>

#include "engine/core/RunStatics.h"
#include "engine/core/Transform.h"
#include "engine/data/SceneLoader.h"
#include "engine/data/TypeRegistry.h"
#include "engine/render/Display.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "game/Audio/AudioService.h"
#include "game/Dialogue/DialogueService.h"
#include "game/InputSystemPlus/UI/Buttons/BaseButton.h"
#include "game/InstanceAreas/InstanceService.h"
#include "game/UI/Scripts/Hud/Tutorial/TutorialMessageSO.h"
#include "game/UI/Scripts/InvestigationMenu/InvestigateClueBox.h"
#include "game/UI/Scripts/InvestigationMenu/SpyglassPosition.h"
#include "game/UI/Scripts/MenuService.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(InvestigateMenu)

std::vector<std::string> InvestigateMenu::CompletedInspections;
engine::Event<> InvestigateMenu::OnCompleteInspection;

namespace {

// Both are static and outlive any single panel, so completed names and listeners would otherwise
// carry over into the next run.
CASEBOOK_RESET_EACH_RUN([] {
    InvestigateMenu::CompletedInspections.clear();
    InvestigateMenu::OnCompleteInspection.Clear();
})

constexpr float kColumnHiddenX = 2000.0f;
constexpr float kColumnShownX = 838.0f;
constexpr float kColumnShownXTablet = 772.0f;
constexpr float kTabletScale = 0.85f;
constexpr float kColumnSlideSeconds = 0.3f;
constexpr float kPictureFadeInSeconds = 1.0f;
constexpr float kPictureFadeOutSeconds = 0.25f;
constexpr float kLeadingPauseSeconds = 0.6f;
constexpr float kTrailingPauseSeconds = 0.4f;
// Narrow screens (below 1.64 : 1) would cut a picture that sits left of the middle.
constexpr float kNarrowScreenAspect = 1.64f;
constexpr float kNarrowScreenShift = 90.0f;

// A display with no height gives 0, which PlacePicture then treats as narrow. 1920 x 1080 gives
// about 1.78, 1600 x 1000 gives 1.6.
float ScreenAspect() {
    const glm::ivec2 screen = engine::Display::size();
    return screen.y > 0 ? static_cast<float>(screen.x) / static_cast<float>(screen.y) : 0.0f;
}

void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void InvestigateMenu::Describe(engine::Fields<InvestigateMenu>& f) {
    f("baseObject", &InvestigateMenu::baseObject);
    f("rectTransform", &InvestigateMenu::rectTransform);
    f("clueBoxes", &InvestigateMenu::clueBoxes);
    f("closeButton", &InvestigateMenu::closeButton);
    f("inspectTutorial", &InvestigateMenu::inspectTutorial);
    f("suspectTutorial", &InvestigateMenu::suspectTutorial);
    f("closeButton2", &InvestigateMenu::closeButton2);
    f("prompt1", &InvestigateMenu::prompt1);
    f("prompt2", &InvestigateMenu::prompt2);
    f("prompt3", &InvestigateMenu::prompt3);
    f("fourthClueBox", &InvestigateMenu::fourthClueBox);
}

// --- the completed pictures --------------------------------------------------------------------

std::vector<std::string> InvestigateMenu::Save() { return CompletedInspections; }

// Replaces the list instead of merging, so names completed before the load are lost unless they
// are in the saved list.
void InvestigateMenu::Load(const std::vector<std::string>& saved) { CompletedInspections = saved; }

bool InvestigateMenu::IsCompleted(const std::string& pictureName) {
    return std::find(CompletedInspections.begin(), CompletedInspections.end(), pictureName) !=
           CompletedInspections.end();
}

// --- showing -----------------------------------------------------------------------------------

void InvestigateMenu::OnEnable() {
    // The completion prompt is left alone here because Setup has already set it from the list of
    // completed pictures.
    SetActive(prompt1, false);
    SetActive(prompt2, false);
    if (rectTransform) rectTransform->setAnchoredPosition({kColumnHiddenX, 0.0f});
    for (InvestigateClueBox* box : clueBoxes)
        if (box) box->SetMystery();
    // Undone in OnDisable, so a hidden panel does not react to its close buttons.
    SubscribeCloseButtons();
    AudioService::SetMusicType(AudioService::MusicType::GP_Thinky);
    if (rectTransform && MenuService::IsTablet()) rectTransform->setLocalScale(glm::vec3(kTabletScale));
}

void InvestigateMenu::OnDisable() {
    _showSequence.Kill();
    UnsubscribeCloseButtons();
    // Gives the music back to the area the player is in; with no current area the inspection music
    // type stays set.
    if (const InstanceArea* area = InstanceService::CurrentInstance.get()) AudioService::SetMusicType(area->musicType);
}

void InvestigateMenu::Setup(const engine::Template& picture) {
    _pictureName = picture.assetName();
    // The box list has to be settled before the glass is enabled, because the glass reads its size
    // to decide whether to fill three or four boxes.
    SetFourClue(_pictureName == kFourBoxPicture);
    engine::GameObject* copy = engine::Instantiate(picture, gameObject(), _pictureName);
    _picture = copy;
    if (auto* rect = copy ? dynamic_cast<engine::RectTransform*>(copy->transform()) : nullptr) PlacePicture(*rect);
    // The glass must know the panel before it is enabled: without it, filling the boxes of a
    // completed picture returns early.
    if (SpyglassPosition* glass = Glass()) glass->Setup(*this);
    canvasGroup = copy ? copy->GetComponent<engine::CanvasGroup>() : nullptr;
    if (canvasGroup) canvasGroup->setAlpha(0.0f);
    ShowPicture();
    const bool completed = IsCompleted(_pictureName);
    SetActive(prompt3, completed);
    // Remembered at opening because the glass may add the name to the list later. FinishClosing
    // compares the two to tell a fresh completion from a picture that was already done.
    _firstTime = !completed;
}

// Only a picture left of the middle is shifted: at 1600 x 1000 an x of -300 becomes -210, while an
// x of 50 stays.
void InvestigateMenu::PlacePicture(engine::RectTransform& picture) const {
    if (picture.anchoredPosition().x < 0.0f && ScreenAspect() < kNarrowScreenAspect)
        picture.setAnchoredPositionX(picture.anchoredPosition().x + kNarrowScreenShift);
    if (MenuService::IsTablet()) picture.setLocalScale(glm::vec3(kTabletScale));
}

void InvestigateMenu::ShowPicture() {
    _showSequence.Kill();
    _showSequence = engine::Tweens::CreateSequence();
    _showSequence.SetUnscaled().SetLink(this).SetEase(engine::Ease::Linear);
    const float shownX = MenuService::IsTablet() ? kColumnShownXTablet : kColumnShownX;
    if (rectTransform) _showSequence.Append(engine::UiTweens::AnchorPosX(*rectTransform, shownX, kColumnSlideSeconds));
    else _showSequence.AppendInterval(kColumnSlideSeconds);
    // Joined, so the fade starts together with the slide: the column arrives after 0.3 s and the
    // picture is fully visible after 1 s.
    if (canvasGroup) _showSequence.Join(engine::UiTweens::Fade(*canvasGroup, 1.0f, kPictureFadeInSeconds));
}

// Keeps clueBoxes equal to the boxes in use. A hidden fourth box left in the list would stay empty
// and CheckComplete could never succeed. The search makes repeated calls harmless: the box is
// neither added twice nor erased when absent.
void InvestigateMenu::SetFourClue(bool on) {
    if (!fourthClueBox) return;
    fourthClueBox->gameObject()->SetActive(on);
    const auto listed = std::find(clueBoxes.begin(), clueBoxes.end(), fourthClueBox);
    if (on && listed == clueBoxes.end()) clueBoxes.push_back(fourthClueBox);
    // push_back may invalidate the iterator, but it is not used afterwards, since this branch
    // needs the opposite value of on.
    if (!on && listed != clueBoxes.end()) clueBoxes.erase(listed);
    for (InvestigateClueBox* box : clueBoxes)
        if (box) box->MoveTo(on ? box->fourPosition : box->threePosition);
}

// Null entries are skipped, and an empty list counts as complete.
bool InvestigateMenu::CheckComplete() const {
    return std::none_of(clueBoxes.begin(), clueBoxes.end(),
                        [](const InvestigateClueBox* box) { return box && box->IsEmpty(); });
}

void InvestigateMenu::SetComplete() { SetActive(prompt3, true); }

// --- closing -----------------------------------------------------------------------------------

void InvestigateMenu::CloseMenu(const std::string& afterConvo, bool interval) {
    // Stops a slide-in that is still running, so the two do not pull the column in opposite
    // directions. The closing takes 0.3 + 0.4 = 0.7 s, or 1.3 s with the leading pause.
    _showSequence.Kill();
    _showSequence = engine::Tweens::CreateSequence();
    _showSequence.SetUnscaled().SetLink(this).SetEase(engine::Ease::Linear);
    if (interval) _showSequence.AppendInterval(kLeadingPauseSeconds);
    if (rectTransform) _showSequence.Append(engine::UiTweens::AnchorPosX(*rectTransform, kColumnHiddenX, kColumnSlideSeconds));
    else _showSequence.AppendInterval(kColumnSlideSeconds);
    if (canvasGroup) _showSequence.Join(engine::UiTweens::Fade(*canvasGroup, 0.0f, kPictureFadeOutSeconds));
    _showSequence.AppendInterval(kTrailingPauseSeconds);
    // The name is captured by value because the argument may be a temporary, as in the button
    // overload, and is gone long before the sequence ends.
    _showSequence.OnComplete([this, afterConvo] { FinishClosing(afterConvo); });
}

void InvestigateMenu::CloseMenu(BaseButton* /*pressed*/) {
    // Done first so that another press during the closing animation cannot start the sequence
    // again.
    UnsubscribeCloseButtons();
    const SpyglassPosition* glass = Glass();
    CloseMenu(glass ? glass->AfterConversationName() : std::string(), false);
}

// Runs when the closing sequence completes. Whether the picture was completed now is decided
// first; the conversation comes last, after the panel is off and the menu has been left.
void InvestigateMenu::FinishClosing(const std::string& afterConvo) {
    // The close buttons also close a picture that is not completed yet: it gives nothing now and
    // gives its conversation when the opening that completes it closes.
    const bool completedNow = _firstTime && IsCompleted(_pictureName);
    if (engine::GameObject* picture = _picture.get()) engine::GameObject::Destroy(picture);
    _picture.reset();
    // The group belonged to the destroyed copy, so the pointer must not outlive it.
    canvasGroup = nullptr;
    SetActive(baseObject ? baseObject : gameObject(), false);
    MenuService::ExitMenu(false);
    // A picture completed without an after-conversation raises no event either.
    if (!completedNow || afterConvo.empty()) return;
    OnCompleteInspection.Invoke();
    if (DialogueService::Instance) DialogueService::Instance->PlayConversation(afterConvo);
}

void InvestigateMenu::SubscribeCloseButtons() {
    // Removing first keeps one handler per button even if this runs twice without a disable
    // between.
    UnsubscribeCloseButtons();
    // CloseMenu is overloaded, so the cast picks the version that takes a button.
    auto handler = static_cast<void (InvestigateMenu::*)(BaseButton*)>(&InvestigateMenu::CloseMenu);
    for (BaseButton* button : {closeButton, closeButton2})
        if (button) button->OnPressed.Add(this, handler);
}

void InvestigateMenu::UnsubscribeCloseButtons() {
    auto handler = static_cast<void (InvestigateMenu::*)(BaseButton*)>(&InvestigateMenu::CloseMenu);
    // A button may be destroyed before the panel is disabled, hence the check before touching its
    // event.
    for (BaseButton* button : {closeButton, closeButton2})
        if (button && engine::IsAlive(button)) button->OnPressed.Remove(this, handler);
}

// Looked up at each call instead of stored, so it yields null once FinishClosing has dropped the
// picture.
SpyglassPosition* InvestigateMenu::Glass() const {
    engine::GameObject* picture = _picture.get();
    return picture ? picture->GetComponentInChildren<SpyglassPosition>(true) : nullptr;
}

}  // namespace game
