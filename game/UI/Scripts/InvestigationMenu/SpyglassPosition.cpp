/*
 * Moves the magnifying glass and plays what happens when it finds a clue. Update moves it by
 * pointer or stick, and LateUpdate measures the step, which drives the sound and tells the spots
 * whether the glass is at rest. A spot or a key press calls CheckForFindClue; FoundClue then
 * blocks input and builds one timed sequence that shows the words, flies the last one to its box,
 * gives the clue, checks for completion and returns control. Setup must supply the panel before
 * the glass is enabled, or completed boxes are not filled.
 */
#include "game/UI/Scripts/InvestigationMenu/SpyglassPosition.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RunStatics.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"
#include "engine/input/Cursor.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Display.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiTweens.h"
#include "game/Audio/AudioService.h"
#include "game/Dialogue/DialogueCharacter.h"
#include "game/Gameplay/PlayerSystems/Inventory/PlayerInventory.h"
#include "game/InputSystemPlus/Services/InputService.h"
#include "game/UI/Scripts/InvestigationMenu/InvestigateClueBox.h"
#include "game/UI/Scripts/InvestigationMenu/InvestigateClueWord.h"
#include "game/UI/Scripts/InvestigationMenu/InvestigateMenu.h"
#include "game/UI/Scripts/InvestigationMenu/InvestigateSpot.h"
#include "game/UI/Scripts/SuspectMenu/SuspectService.h"
#include "game/Utility/LanguageService.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(SpyglassPosition)

engine::Ref<SpyglassPosition> SpyglassPosition::Instance;

namespace {

CASEBOOK_RESET_EACH_RUN([] { SpyglassPosition::Instance.reset(); })

constexpr int kWideScreenWidth = 1920;
constexpr glm::vec2 kWideOffset{-215.0f, 160.0f};
constexpr glm::vec2 kNarrowOffset{-130.0f, 100.0f};
constexpr float kRestX = 0.575f;
constexpr float kRestY = 0.5f;
constexpr float kSpotScale = 1.3f;
// More than this squared movement in one frame is too fast for the glass to notice a spot.
constexpr float kFastSquaredMove = 150.0f;
// Compared with the squared step, so the sound parameter is full from about 7 units a frame, while
// the fast limit of 150 is reached at about 12.
constexpr float kFullSpeedSquaredMove = 50.0f;

constexpr glm::vec2 kZoomedSize{636.0f, 548.0f};
constexpr float kZoomSeconds = 0.3f;
constexpr float kExclaimPopSeconds = 0.15f;
constexpr float kExclaimShownScale = 0.85f;
constexpr float kExclaimShownX = -413.0f;
constexpr glm::vec2 kExclaimRest{-320.0f, 85.0f};
constexpr float kExclaimBobY = 100.0f;
constexpr float kExclaimTilt = 5.0f;
constexpr float kBobSeconds = 0.5f;

constexpr float kGlideSeconds = 0.4f;
constexpr float kWordAppearSeconds = 0.7f;
constexpr float kWordsShownSeconds = 0.5f;
constexpr float kFlySeconds = 0.3f;
constexpr float kFlyFadeSeconds = 0.5f;
constexpr float kFlyShrinkSeconds = 0.2f;
constexpr float kFlyShrinkScale = 0.5f;
constexpr float kOthersFadeSeconds = 0.4f;
constexpr float kCompletionCheckDelay = 1.0f;  // the fly step's 0.5 s, then 0.5 s more

constexpr const char* kMoveSound = "audio_ui_inspect_move";
constexpr const char* kFactSound = "audio_ui_inspect_fact_appear";
constexpr const char* kSelectSound = "audio_ui_inspect_clue_select";

void SetGlobalParameter(float value) {
    // With no engine running the value is simply dropped.
    if (engine::Engine* current = engine::Engine::TryCurrent())
        current->Get<engine::AudioSystem>().SetGlobalParameter(SpyglassPosition::kSpeedParameter, value);
}

}  // namespace

void SpyglassPosition::Describe(engine::Fields<SpyglassPosition>& f) {
    f("baseObject", &SpyglassPosition::baseObject);
    f("rectTransform", &SpyglassPosition::rectTransform);
    f("spyGlassTop", &SpyglassPosition::spyGlassTop);
    f("dialogueCharacter", &SpyglassPosition::dialogueCharacter);
    f("afterConversation", &SpyglassPosition::afterConversation);
    f("_drag", &SpyglassPosition::_drag);
    f("_moveSpeed", &SpyglassPosition::_moveSpeed);
    f("exclaimBox", &SpyglassPosition::exclaimBox);
    f("exclaimSymbol", &SpyglassPosition::exclaimSymbol);
    f("clueSpots", &SpyglassPosition::clueSpots);
    f("clueWords", &SpyglassPosition::clueWords);
    f("baseTransform", &SpyglassPosition::baseTransform);
    f("detailedImage", &SpyglassPosition::detailedImage);
    f("localizedDetailedImage", &SpyglassPosition::localizedDetailedImage);
    f("spyGlassSize", &SpyglassPosition::spyGlassSize);
}

// --- lifecycle ---------------------------------------------------------------------------------

void SpyglassPosition::Awake() {
    const SpyglassPosition* current = Instance.get();
    // A second glass removes itself and leaves Instance on the living one. A reference to a
    // destroyed glass does not count, so the glass of the next picture can take over.
    if (engine::IsAlive(current) && current != this) {
        engine::GameObject::Destroy(gameObject());
        return;
    }
    Instance = this;
    // The exclamation box stays invisible until the glass is enlarged for the first time.
    if (exclaimBox) exclaimBox->setLocalScale(glm::vec3(0.0f));
    _positionOffset = engine::Display::width() >= kWideScreenWidth ? kWideOffset : kNarrowOffset;
}

void SpyglassPosition::Start() {
    // Both parts start at spyGlassSize, the size UnzoomMagnifyingGlass returns them to.
    if (rectTransform) rectTransform->setSizeDelta(spyGlassSize);
    if (spyGlassTop) spyGlassTop->setSizeDelta(spyGlassSize);
    if (engine::Mask* mask = gameObject()->GetComponent<engine::Mask>()) mask->setEnabled(true);
}

void SpyglassPosition::Setup(InvestigateMenu& menu) {
    _investigateMenu = &menu;
    // This scale lasts until a spot is first selected; from then on InvestigateSpot switches it
    // between 1.4 and 1.0.
    for (InvestigateSpot* spot : clueSpots)
        if (spot) spot->transform()->setLocalScale(glm::vec3(kSpotScale));
}

void SpyglassPosition::OnEnable() {
    UIInput::OnEnable();
    EnableInput();
    moveMagnifyingGlassClip = AudioService::PlaySound(kMoveSound);
    SetGlobalParameter(0.0f);
    // Needs the panel from Setup, and comes after the panel has emptied its boxes.
    if (IsOwnPictureCompleted()) FillCompletedBoxes();
    if (baseObject) baseTransform = dynamic_cast<engine::RectTransform*>(baseObject->transform());
    // Places the glass relative to the picture's size: a base of 1000 x 800 gives (575, 400).
    if (baseTransform && rectTransform)
        rectTransform->setAnchoredPosition({kRestX * baseTransform->size().x, kRestY * baseTransform->size().y});
    ShowLanguagePicture();
}

void SpyglassPosition::OnDisable() {
    UIInput::OnDisable();
    DisableInput();
    moveMagnifyingGlassClip.Return();
    // Emptied after the return so that the handle to the returned sound is not used again.
    moveMagnifyingGlassClip = {};
}

// Restores the look of a finished picture. Spot i fills box i by its place in the list, not by its
// index field, so spots beyond the box count, such as extra joined areas, are skipped.
void SpyglassPosition::FillCompletedBoxes() {
    if (!_investigateMenu) return;
    const std::size_t boxes = _investigateMenu->clueBoxes.size() > 3 ? 4 : 3;
    for (std::size_t i = 0; i < boxes && i < clueSpots.size() && i < _investigateMenu->clueBoxes.size(); ++i) {
        const InvestigateSpot* spot = clueSpots[i];
        InvestigateClueBox* box = _investigateMenu->clueBoxes[i];
        if (!spot || !box || spot->wordKeys.empty()) continue;
        box->SetFound(spot->wordKeys.back(), spot->LastWordIsClue(), false);
    }
    // Disabled spots no longer test the glass, so nothing on a completed picture can be entered or
    // found again.
    for (InvestigateSpot* spot : clueSpots)
        if (spot) spot->setEnabled(false);
}

// Looks the entry up by the name of the sprite in detailedImage. Without an entry or its image,
// the localized picture is hidden and the spots keep their places.
void SpyglassPosition::ShowLanguagePicture() {
    const engine::Sprite* english = detailedImage ? detailedImage->sprite() : nullptr;
    const InspectionImageData* entry = english ? LanguageService::CurrentLanguageImage(english->name()) : nullptr;
    if (!entry || !entry->Image) {
        if (localizedDetailedImage) localizedDetailedImage->gameObject()->SetActive(false);
        return;
    }
    if (localizedDetailedImage) {
        localizedDetailedImage->setSprite(entry->Image);
        localizedDetailedImage->gameObject()->SetActive(true);
    }
    // Stops at the shorter list. With four spots and three positions the fourth stays where it
    // was, and a position of (0, 0) also means leave the spot alone.
    for (std::size_t i = 0; i < clueSpots.size() && i < entry->ClueSpotPositions.size(); ++i) {
        const glm::vec2 position = entry->ClueSpotPositions[i];
        auto* rect = clueSpots[i] ? dynamic_cast<engine::RectTransform*>(clueSpots[i]->transform()) : nullptr;
        if (rect && position != glm::vec2(0.0f)) rect->setAnchoredPosition(position);
    }
}

// --- moving ------------------------------------------------------------------------------------

void SpyglassPosition::Update() {
    // Set before the early return, so the cursor stays hidden while another action map is active.
    engine::Cursor::SetVisible(false);
    // FoundClue switches to the "Empty" map, so during its sequence the glass is moved by the
    // tween alone.
    if (InputService::CurrentActionMapName() != "UI") return;
    const float udt = engine::Time::unscaledDeltaTime();
    if (InputService::IsMousingMenus) MoveByPointer(udt);
    else MoveByStick(udt);
}

void SpyglassPosition::MoveByPointer(float udt) {
    const engine::InputSystem* input = engine::InputSystem::TryCurrent();
    if (!input) return;
    // The fraction of the remaining distance covered in this frame: a _drag of 8 and a frame of
    // 0.02 s give 0.16. The clamp makes a very long frame land on the goal instead of overshooting
    // it.
    const float t = std::clamp(_drag * udt, 0.0f, 1.0f);
    const glm::vec3 here = transform()->position();
    // The offset keeps the glass beside the pointer instead of centred on it.
    const glm::vec2 goal = input->touchPosition() + _positionOffset;
    const glm::vec2 next = glm::vec2(here) + (goal - glm::vec2(here)) * t;
    transform()->setPosition({next.x, next.y, 0.0f});
}

void SpyglassPosition::MoveByStick(float udt) {
    if (!rectTransform || !baseTransform) return;
    // _velocity is a step per frame, not per second: the frame time is already in the target, so
    // the next line adds it unscaled. It eases towards the target, and with the stick released
    // towards zero.
    _velocity += (_movementDirection * _moveSpeed * udt - _velocity) * std::clamp(_drag * udt, 0.0f, 1.0f);
    glm::vec2 position = rectTransform->anchoredPosition() + _velocity;
    // Horizontally the glass stops at 0.575 of the base width, its starting place, so the stick
    // cannot push it further right; vertically it may use the full height.
    position.x = std::clamp(position.x, 0.0f, kRestX * baseTransform->size().x);
    position.y = std::clamp(position.y, 0.0f, baseTransform->size().y);
    rectTransform->setAnchoredPosition(position);
}

// Measures the step after Update has moved the glass, so spots read the value of the previous
// frame. A step of (3, 4) gives 25 and a parameter of 0.5; (10, 5) gives 125, full sound but not
// yet fast; (10, 10) gives 200 and counts as fast.
void SpyglassPosition::LateUpdate() {
    const glm::vec2 position = rectTransform ? rectTransform->anchoredPosition() : glm::vec2(transform()->position());
    const glm::vec2 moved = position - _positionLastFrame;
    const float d2 = glm::dot(moved, moved);
    MovingFast = d2 > kFastSquaredMove;
    SetGlobalParameter(std::min(d2 / kFullSpeedSquaredMove, 1.0f));
    _positionLastFrame = position;
}

// InvestigateSpot compares this point with the world corners of its rectangle, so it has to be the
// world position and not the anchored one.
glm::vec2 SpyglassPosition::ScreenPoint() const { return glm::vec2(transform()->position()); }

// --- keys --------------------------------------------------------------------------------------

void SpyglassPosition::Mouse0Down() {
    // The click counts only while the mouse drives the menus; otherwise AcceptDown does this job.
    if (InputService::IsMousingMenus) CheckForFindClue();
}

void SpyglassPosition::AcceptDown() { CheckForFindClue(); }

void SpyglassPosition::DeclineDown() { CloseWhenCompleted(); }

void SpyglassPosition::StartDown() { CloseWhenCompleted(); }

// Until the picture is in the completed list, these keys do nothing; an unfinished picture is left
// through the panel's close buttons.
void SpyglassPosition::CloseWhenCompleted() {
    if (_investigateMenu && IsOwnPictureCompleted()) _investigateMenu->CloseMenu(AfterConversationName(), false);
}

// --- finding -----------------------------------------------------------------------------------

void SpyglassPosition::CheckForFindClue() {
    // At most one spot can match, because there is a single current spot. Without a match the call
    // has no effect, so keys may trigger it at any time.
    for (std::size_t i = 0; i < clueSpots.size(); ++i) {
        InvestigateSpot* spot = clueSpots[i];
        if (!spot || !spot->IsEnteredAndCurrent()) continue;
        // Passes two numbers: the spot's own index, which names the words and the box, and its
        // place in the list, which is where the glass glides.
        FoundClue(spot->index, static_cast<int>(i));
        spot->FoundClue();
        return;
    }
}

// The two indexes differ for joined areas. With index 1 and trueIndex 4 the glass glides to spot
// 4, shows the words of spot 1 and fills box 1.
void SpyglassPosition::FoundClue(int index, int trueIndex) {
    // The negative tests come first because a negative number cast to size_t would become huge.
    // Nothing has been changed yet when the call is refused.
    if (index < 0 || trueIndex < 0 || static_cast<std::size_t>(index) >= clueSpots.size() ||
        static_cast<std::size_t>(trueIndex) >= clueSpots.size() || !clueSpots[index] || !clueSpots[trueIndex]) {
        engine::Log::Error("Inspection " + PictureName() + ": a clue spot names box " + std::to_string(index) +
                           ", which the picture does not have");
        return;
    }
    // Cleared so that the glass does not drift on with its old speed when stick control returns.
    _velocity = glm::vec2(0.0f);
    InputService::SetActionMap("Empty");
    const InvestigateSpot& clue = *clueSpots[index];
    for (std::size_t i = 0; i < clue.wordKeys.size() && i < clueWords.size(); ++i)
        if (clueWords[i]) clueWords[i]->Setup(clue.wordKeys[i], clue.IsClueWord(i));

    _foundSequence.Kill();
    _foundSequence = engine::Tweens::CreateSequence();
    // Runs on unscaled time because the game is paused, and is linked to this component because
    // the callbacks capture its pointer.
    _foundSequence.SetUnscaled().SetLink(this);
    _foundSequence.Insert(0.0f, engine::Tweens::Move(*transform(), clueSpots[trueIndex]->transform()->position(),
                                                     kGlideSeconds));
    // Running start time of the next step. Three words start at 0.4, 1.1 and 1.8 s and end at 2.5
    // s; the flight starts at 3.0 s, the clue is given at 3.3 s and completion is checked at 4.0
    // s.
    float at = kGlideSeconds;
    AddWordSteps(clue, at);
    at += kWordsShownSeconds;
    AddFlyToBoxSteps(clue, index, at);
    _foundSequence.InsertCallback(at + kFlySeconds, [this, index] {
        // The spot is looked up again because seconds have passed since the sequence was built.
        if (clueSpots[index]) GiveClue(*clueSpots[index], index);
    });
    // Has to follow GiveClue, which fills the box that CheckComplete looks at.
    _foundSequence.InsertCallback(at + kCompletionCheckDelay, [this] { CompleteWhenAllBoxesFilled(); });
    // Input comes back only here, after the completion check, so no second clue can be picked by
    // key in between.
    _foundSequence.OnComplete([this] {
        UnzoomMagnifyingGlass();
        InputService::SetActionMap("UI");
    });
}

// Lays the words one after another and moves at forward by 0.7 s per label, so the caller
// continues behind the last. Surplus keys or labels are ignored, and a null label takes no time.
void SpyglassPosition::AddWordSteps(const InvestigateSpot& clue, float& at) {
    for (std::size_t i = 0; i < clue.wordKeys.size() && i < clueWords.size(); ++i) {
        InvestigateClueWord* word = clueWords[i];
        if (!word) continue;
        engine::Transform& wordTransform = *word->transform();
        // The scale is zeroed when the word's turn comes, immediately before it grows, and not
        // while the sequence is being built.
        _foundSequence.InsertCallback(at, [&wordTransform] {
            wordTransform.setLocalScale(glm::vec3(0.0f));
            AudioService::PlaySound(kFactSound);
        });
        if (word->canvasGroup)
            _foundSequence.Insert(at, engine::UiTweens::Fade(*word->canvasGroup, 1.0f, kWordAppearSeconds));
        _foundSequence.Insert(at, engine::Tweens::ScaleLocal(wordTransform, 1.0f, kWordAppearSeconds)
                                      .SetEase(engine::Ease::OutBack));
        at += kWordAppearSeconds;
    }
}

// Sends the last shown word to the box while the others fade where they are. With three keys and
// four labels, last is 3 and label 2 flies.
void SpyglassPosition::AddFlyToBoxSteps(const InvestigateSpot& clue, int index, float at) {
    const std::size_t last = std::min(clue.wordKeys.size(), clueWords.size());
    if (last == 0) return;
    InvestigateClueWord* flying = clueWords[last - 1];
    const InvestigateClueBox* box = _investigateMenu && static_cast<std::size_t>(index) < _investigateMenu->clueBoxes.size()
                                        ? _investigateMenu->clueBoxes[index]
                                        : nullptr;
    _foundSequence.InsertCallback(at, [] { AudioService::PlaySound(kSelectSound); });
    if (flying) {
        engine::Transform& flyingTransform = *flying->transform();
        // Without a matching box the word still fades and shrinks, but in place.
        if (box) _foundSequence.Insert(at, engine::Tweens::Move(flyingTransform, box->transform()->position(), kFlySeconds));
        if (flying->canvasGroup)
            _foundSequence.Insert(at, engine::UiTweens::Fade(*flying->canvasGroup, 0.0f, kFlyFadeSeconds)
                                          .SetEase(engine::Ease::OutSine));
        _foundSequence.Insert(at, engine::Tweens::ScaleLocal(flyingTransform, kFlyShrinkScale, kFlyShrinkSeconds)
                                      .SetEase(engine::Ease::InBack));
        // The flight ends at 0.3 s but the fade runs until 0.5 s, so the word is scaled to zero as
        // it jumps back to its rest position; otherwise it could be seen there.
        _foundSequence.InsertCallback(at + kFlySeconds, [flying] {
            flying->ResetPosition();
            flying->transform()->setLocalScale(glm::vec3(0.0f));
        });
    }
    // Written as i + 1 < last so that the flying word is left out without subtracting from an
    // unsigned count.
    for (std::size_t i = 0; i + 1 < last; ++i) {
        InvestigateClueWord* other = clueWords[i];
        if (!other) continue;
        if (other->canvasGroup)
            _foundSequence.Insert(at, engine::UiTweens::Fade(*other->canvasGroup, 0.0f, kOthersFadeSeconds)
                                          .SetEase(engine::Ease::InBack));
        _foundSequence.Insert(at, engine::Tweens::ScaleLocal(*other->transform(), 0.0f, kOthersFadeSeconds)
                                      .SetEase(engine::Ease::InBack));
    }
}

// Hands out what the clue is worth: the last word to the box, up to two items to the inventory and
// a mark on the suspect. The parts are independent, so a missing box does not hold back the items.
void SpyglassPosition::GiveClue(const InvestigateSpot& clue, int index) {
    if (_investigateMenu && static_cast<std::size_t>(index) < _investigateMenu->clueBoxes.size() &&
        !clue.wordKeys.empty())
        if (InvestigateClueBox* box = _investigateMenu->clueBoxes[index])
            box->SetFound(clue.wordKeys.back(), clue.LastWordIsClue(), true);
    for (const InventoryItem* word : {clue.unlockWord, clue.unlockWord2})
        if (word) PlayerInventory::AddItem(word, 1, true, true);
    if (!dialogueCharacter) return;
    // Taken by reference so that the mark lands in the suspect's own record; an index beyond its
    // attributes is ignored.
    std::vector<bool>& found = SuspectService::GetSuspect(*dialogueCharacter).foundsAttributes;
    if (static_cast<std::size_t>(index) < found.size()) found[index] = true;
}

void SpyglassPosition::CompleteWhenAllBoxesFilled() {
    if (!_investigateMenu || !_investigateMenu->CheckComplete()) return;
    // The test keeps a name from being listed twice. The panel checks this list when it closes to
    // decide about the conversation.
    if (!InvestigateMenu::IsCompleted(PictureName())) InvestigateMenu::CompletedInspections.push_back(PictureName());
    _investigateMenu->SetComplete();
}

// --- zoom --------------------------------------------------------------------------------------

void SpyglassPosition::ZoomMagnifyingGlass() {
    // Enlarging and shrinking share this sequence, so the latest call wins and the glass turns
    // round from whatever size it has reached.
    _enterSequence.Kill();
    _enterSequence = engine::Tweens::CreateSequence();
    _enterSequence.SetUnscaled().SetLink(this);
    if (rectTransform) _enterSequence.Insert(0.0f, engine::UiTweens::Size(*rectTransform, kZoomedSize, kZoomSeconds));
    if (spyGlassTop) _enterSequence.Insert(0.0f, engine::UiTweens::Size(*spyGlassTop, kZoomedSize, kZoomSeconds));
    if (exclaimBox) {
        _enterSequence.Insert(0.0f, engine::UiTweens::Scale(*exclaimBox, kExclaimShownScale, kExclaimPopSeconds)
                                        .SetEase(engine::Ease::OutBack));
        // This tween handles x while the bob handles y, so both can move the box at the same time.
        _enterSequence.Insert(0.0f, engine::UiTweens::AnchorPosX(*exclaimBox, kExclaimShownX, kZoomSeconds));
    }
    RestartExclaimBob();
}

// Puts symbol and box at their start pose before looping. One loop takes 1 s: the tilt goes from
// -5 to 5 degrees and back while y goes from 85 to 100 and back, so it ends where it began and
// repeats without a jump.
void SpyglassPosition::RestartExclaimBob() {
    _exclaimBob.Kill();
    if (exclaimSymbol) exclaimSymbol->setLocalEulerAngles({0.0f, 0.0f, -kExclaimTilt});
    if (exclaimBox) exclaimBox->setAnchoredPosition(kExclaimRest);
    if (!exclaimSymbol || !exclaimBox) return;
    _exclaimBob = engine::Tweens::CreateSequence();
    _exclaimBob.SetUnscaled().SetLink(this).SetLoops(-1);
    _exclaimBob.Append(engine::UiTweens::RotateZ(*exclaimSymbol, kExclaimTilt, kBobSeconds).SetEase(engine::Ease::Linear))
        .Join(engine::UiTweens::AnchorPosY(*exclaimBox, kExclaimBobY, kBobSeconds).SetEase(engine::Ease::Linear))
        .Append(engine::UiTweens::RotateZ(*exclaimSymbol, -kExclaimTilt, kBobSeconds).SetEase(engine::Ease::Linear))
        .Join(engine::UiTweens::AnchorPosY(*exclaimBox, kExclaimRest.y, kBobSeconds).SetEase(engine::Ease::Linear));
}

// Reverses the enlarging, both when the glass leaves its last spot and when a found sequence
// completes.
void SpyglassPosition::UnzoomMagnifyingGlass() {
    _enterSequence.Kill();
    _enterSequence = engine::Tweens::CreateSequence();
    _enterSequence.SetUnscaled().SetLink(this);
    if (exclaimBox) {
        _enterSequence.Insert(0.0f, engine::UiTweens::Scale(*exclaimBox, 0.0f, kExclaimPopSeconds).SetEase(engine::Ease::InBack));
        _enterSequence.Insert(0.0f, engine::UiTweens::AnchorPosX(*exclaimBox, kExclaimRest.x, kZoomSeconds));
    }
    if (rectTransform) _enterSequence.Insert(0.0f, engine::UiTweens::Size(*rectTransform, spyGlassSize, kZoomSeconds));
    if (spyGlassTop) _enterSequence.Insert(0.0f, engine::UiTweens::Size(*spyGlassTop, spyGlassSize, kZoomSeconds));
    // The endless bob has to be stopped explicitly; the box keeps its current height until the
    // next enlarging resets it.
    _exclaimBob.Kill();
    if (exclaimSymbol) exclaimSymbol->setLocalEulerAngles({0.0f, 0.0f, -kExclaimTilt});
}

// --- helpers -----------------------------------------------------------------------------------

std::string SpyglassPosition::AfterConversationName() const {
    // An empty name tells the panel that no conversation follows.
    return afterConversation ? afterConversation->assetName() : std::string();
}

// Must equal the name the panel uses as its key, since completion is written under this name and
// looked up under the panel's. The panel names the copied object after its template, so baseObject
// should be that object.
const std::string& SpyglassPosition::PictureName() const { return (baseObject ? baseObject : gameObject())->name(); }

bool SpyglassPosition::IsOwnPictureCompleted() const { return InvestigateMenu::IsCompleted(PictureName()); }

}  // namespace game
