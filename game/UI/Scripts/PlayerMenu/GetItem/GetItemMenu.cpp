/*
 * Shows a popup for each item received, one after another, with a timed entrance. Requests wait in
 * _pendingNotifications; TryShowPendingNotifications enters the menu state and starts the first.
 * Accepting calls CloseMenu, whose hide sequence ends in FinishTurningOff, and there the next
 * request starts or, with an empty queue, SequenceTrigger may open a menu. The menu state is
 * entered once for the whole queue and left by the close that finds it empty.
 */
#include "game/UI/Scripts/PlayerMenu/GetItem/GetItemMenu.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/data/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiTweens.h"
#include "game/Audio/AudioService.h"
#include "game/Gameplay/PlayerSystems/Inventory/InventoryItem.h"
#include "game/InputSystemPlus/Services/InputService.h"
#include "game/Localization/LocalizableTMPText.h"
#include "game/Localization/LocalizationService.h"
#include "game/Triggers/Sequences/SequenceTrigger.h"
#include "game/Triggers/Sequences/TriggerService.h"
#include "game/UI/Scripts/InvestigationMenu/InvestigateStarEffect.h"
#include "game/UI/Scripts/MenuService.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(GetItemMenu)

namespace {
constexpr const char* kHeadingKey = "Menu.GetItem.Add";
constexpr float kShownBackgroundAlpha = 0.8f;
constexpr float kMenuBackgroundAlpha = 0.6f;
constexpr float kHiddenPanelY = -1100.0f;
constexpr float kSpinDegreesPerSecond = 25.0f;
constexpr glm::vec2 kDetectiveStart{1024.0f, -72.0f};
constexpr glm::vec2 kTakeBoxStart{0.0f, 250.0f};
constexpr float kTakeBoxShownY = 58.0f;

void SetScale(engine::RectTransform* rect, float scale) {
    // Takes null, so that callers can pass optional parts unchecked.
    if (rect) rect->setLocalScale(glm::vec3(scale, scale, 1.0f));
}
}  // namespace

void GetItemMenu::Describe(engine::Fields<GetItemMenu>& f) {
    f.Inherit<MenuInput>();
    f("canvasGroup", &GetItemMenu::canvasGroup);
    f("rectTransform", &GetItemMenu::rectTransform);
    f("textLabel1", &GetItemMenu::textLabel1);
    f("textLabel2", &GetItemMenu::textLabel2);
    f("itemImage", &GetItemMenu::itemImage);
    f("textItemName", &GetItemMenu::textItemName);
    f("stars", &GetItemMenu::stars);
    f("detectiveImage", &GetItemMenu::detectiveImage);
    f("spinStar", &GetItemMenu::spinStar);
    f("takeBox", &GetItemMenu::takeBox);
    f("belowStuffGroup", &GetItemMenu::belowStuffGroup);
    f("normalBelow", &GetItemMenu::normalBelow);
}

void GetItemMenu::SetItem(const InventoryItem* newItem) {
    // Set even for a null item, because PrepareShow and TurnOn read both values. The picture and
    // name then stay as they were.
    endPosY = 45.0f;
    startPos = {0.0f, kHiddenPanelY};
    if (!newItem) return;
    if (itemImage) itemImage->setSprite(newItem->inventorySprite);
    // A name without a translation is shown as its key.
    if (textItemName) textItemName->setText(LocalizationService::GetLocalisedText(newItem->nameKey).value_or(newItem->nameKey));
}

// --- showing -------------------------------------------------------------------------------------

void GetItemMenu::TurnOn() {
    MenuInput::TurnOn();
    MenuService::SetBGFade(kShownBackgroundAlpha);
    // A hide still running would otherwise complete later and turn the new popup off.
    _turnSequence.Kill();
    _turningOffOrOn = true;
    // The tweens run from the current values, so each part has to stand at its start before the
    // sequence is built.
    PrepareShow();
    _turnSequence = engine::Tweens::CreateSequence();
    _turnSequence.SetUnscaled().SetLink(this);
    // The times are absolute positions in the sequence, and most steps start where one ends: the
    // fade ends at 0.3 + 0.25 = 0.55 s, when the panel rises, and the panel arrives at 0.75 s,
    // when the item grows. The take box is last and stops at 2.45 + 0.3 = 2.75 s.
    if (canvasGroup)
        _turnSequence.Insert(0.3f, engine::UiTweens::Fade(*canvasGroup, 1.0f, 0.25f).SetEase(engine::Ease::Linear));
    _turnSequence.InsertCallback(0.3f, [this] {
        AudioService::PlaySound("audio_ui_item_get");
        // The old handle is given back before it is overwritten; otherwise nothing could stop that
        // loop any more.
        loopSound.Return();
        loopSound = AudioService::PlaySound("audio_ui_item_ready_loop");
    });
    if (rectTransform) _turnSequence.Insert(0.55f, engine::UiTweens::AnchorPosY(*rectTransform, endPosY, 0.2f));
    if (itemImage && itemImage->rectTransform())
        _turnSequence.Insert(0.75f, engine::UiTweens::Scale(*itemImage->rectTransform(), 1.0f, 0.5f).SetEase(engine::Ease::OutBack, 6.0f));
    _turnSequence.InsertCallback(0.75f, [this] {
        if (stars) stars->AnimateStars();
    });
    if (spinStar) _turnSequence.Insert(1.25f, engine::UiTweens::Scale(*spinStar, 1.0f, 0.3f));
    if (detectiveImage) _turnSequence.Insert(1.55f, engine::UiTweens::AnchorPosX(*detectiveImage, 0.0f, 0.5f));
    if (belowStuffGroup) _turnSequence.Insert(2.05f, engine::UiTweens::Fade(*belowStuffGroup, 1.0f, 0.4f));
    if (takeBox) _turnSequence.Insert(2.45f, engine::UiTweens::AnchorPosY(*takeBox, kTakeBoxShownY, 0.3f));
    // Until this point AcceptDown ignores the player, so a popup cannot be dismissed during its
    // entrance.
    _turnSequence.InsertCallback(3.0f, [this] { _turningOffOrOn = false; });
}

void GetItemMenu::PrepareShow() {
    if (rectTransform) rectTransform->setAnchoredPosition(startPos);
    if (canvasGroup) canvasGroup->setAlpha(0.0f);
    if (belowStuffGroup) belowStuffGroup->setAlpha(0.0f);
    if (normalBelow) normalBelow->SetActive(true);
    for (LocalizableTMPText* label : {textLabel1, textLabel2})
        if (label) label->setKey(kHeadingKey);
    SetScale(itemImage ? itemImage->rectTransform() : nullptr, 0.0f);
    SetScale(spinStar, 0.0f);
    if (detectiveImage) detectiveImage->setAnchoredPosition(kDetectiveStart);
    if (takeBox) takeBox->setAnchoredPosition(kTakeBoxStart);
}

// --- hiding --------------------------------------------------------------------------------------

void GetItemMenu::TurnOff() {
    DisableInput();
    _turnSequence.Kill();
    _turningOffOrOn = true;
    loopSound.Return();
    // Cleared so that the Return in OnDisable does not act on the same sound a second time.
    loopSound = {};
    _turnSequence = engine::Tweens::CreateSequence();
    _turnSequence.SetUnscaled().SetLink(this);
    // The panel is invisible after 0.15 s, but the slide beside it lasts 0.5 s, and only then does
    // the sequence complete.
    if (canvasGroup) _turnSequence.Insert(0.0f, engine::UiTweens::Fade(*canvasGroup, 0.0f, 0.15f).SetEase(engine::Ease::Linear));
    if (rectTransform) _turnSequence.Insert(0.0f, engine::UiTweens::AnchorPosY(*rectTransform, kHiddenPanelY, 0.5f));
    _turnSequence.OnComplete([this] { FinishTurningOff(); });
}

void GetItemMenu::FinishTurningOff() {
    MenuService::SetBGFade(kMenuBackgroundAlpha);
    _turningOffOrOn = false;
    // Has to come before the next popup starts, since that one turns on this same menu and would
    // be switched off again.
    MenuInput::TurnOff();
    if (_pendingNotifications.empty())
        SequenceTrigger::TryOpenMenuFromCommand();
    else
        StartPendingNotification();
}

void GetItemMenu::CloseMenu() {
    // This only starts the hide sequence; the rest of the method runs while the popup is still
    // fading. With two items queued, the first close finds one waiting and returns below, and the
    // second finds none and leaves the menu state.
    TurnOff();
    AudioService::PlaySound("audio_ui_item_take");
    // The next popup follows the hide sequence; the game stays in the menu until the last one.
    if (!_pendingNotifications.empty()) return;
    MenuService::ExitMenu(true);
    if (TriggerService::InCutscene) TriggerService::EndCurrentTrigger();
}

// --- the queue -----------------------------------------------------------------------------------

void GetItemMenu::AddPendingNotification(const InventoryItem* item) { _pendingNotifications.push_back({item}); }

void GetItemMenu::TryShowPendingNotifications() {
    // While another menu is open the queue stays as it is, so this has to be called again later.
    if (_pendingNotifications.empty() || MenuService::IsInMenu()) return;
    MenuService::EnterMenu(true);
    StartPendingNotification();
}

void GetItemMenu::StartPendingNotification() {
    if (_pendingNotifications.empty()) return;
    // A copy, because pop_front destroys the element and a reference to it would dangle.
    const NotificationRequest request = _pendingNotifications.front();
    _pendingNotifications.pop_front();
    if (request.Item) SetItem(request.Item);
    TurnOn();
}

// --- input and frame -----------------------------------------------------------------------------

void GetItemMenu::AcceptDown() {
    MenuInput::AcceptDown();
    // The flag is also set while hiding, so a second press cannot run CloseMenu again and leave
    // the menu state twice.
    if (!_turningOffOrOn) CloseMenu();
}

void GetItemMenu::Mouse0Down() {
    if (InputService::IsMousingMenus) AcceptDown();
}

void GetItemMenu::Update() {
    MenuInput::Update();
    if (!spinStar) return;
    glm::vec3 angles = spinStar->localEulerAngles();
    // Unscaled time keeps the star turning while the game is paused; a frame of 0.02 s adds 25 *
    // 0.02 = 0.5 degrees.
    angles.z += kSpinDegreesPerSecond * engine::Time::unscaledDeltaTime();
    spinStar->setLocalEulerAngles(angles);
}

void GetItemMenu::OnDisable() {
    MenuInput::OnDisable();
    // Covers a menu that is disabled without TurnOff, whose loop would otherwise play on.
    loopSound.Return();
    loopSound = {};
}

}  // namespace game
