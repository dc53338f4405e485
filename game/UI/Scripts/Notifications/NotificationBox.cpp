/*
 * Turns one toast request into text, colour, sound and a timed slide, then reports its end and
 * destroys itself. Setup is the way in; the show sequence moves only x and the lift moves only y,
 * so a box can be raised while it slides. Finish is the last callback of the show sequence, so a
 * box disabled earlier does not raise OnComplete.
 */
#include "game/UI/Scripts/Notifications/NotificationBox.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/Audio/AudioService.h"
#include "game/Localization/LocalizableTMPText.h"
#include "game/Localization/LocalizationService.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(NotificationBox)

namespace {

constexpr engine::Color kAchievementColour{68.0f / 255.0f, 87.0f / 255.0f, 36.0f / 255.0f, 1.0f};

// A key without a text gives an empty string, and the rest of the toast still shows.
std::string Localised(const std::string& key) { return LocalizationService::GetLocalisedText(key).value_or(""); }

}  // namespace

void NotificationBox::Describe(engine::Fields<NotificationBox>& f) {
    f("rectTransform", &NotificationBox::rectTransform);
    f("infoText", &NotificationBox::infoText);
}

std::string NotificationBox::TextFor(const NotificationData& data) {
    const std::string name = data.localise ? Localised(data.info) : data.info;
    if (data.IsAchievement()) return name + Localised("Menu.Notify.Achievement");
    return "<font=\"" + std::string(kToastFont) + "\" > " + name + "</font> " + Localised("Menu.Notify.Added");
}

void NotificationBox::Setup(const NotificationData& data) {
    if (infoText) infoText->setKey(TextFor(data));
    if (data.IsAchievement()) ShowAchievementColour();
    // Must come before SlideInAndOut, which slides from wherever the box stands.
    if (rectTransform) rectTransform->setAnchoredPosition({kHiddenX, kStartY});
    AudioService::PlaySound("audio_ui_ticker_getClue");
    SlideInAndOut();
}

void NotificationBox::ShowAchievementColour() const {
    if (engine::Image* box = GetComponent<engine::Image>()) box->setColor(kAchievementColour);
}

void NotificationBox::SlideInAndOut() {
    _showSequence.Kill();
    _showSequence = engine::Tweens::CreateSequence();
    _showSequence.SetUnscaled().SetLink(this);
    // Without a rectTransform both slides drop out, but the hold and Finish remain.
    if (rectTransform) _showSequence.Append(engine::UiTweens::AnchorPosX(*rectTransform, kShownX, kSlideSeconds));
    _showSequence.AppendInterval(kHoldSeconds);
    if (rectTransform) _showSequence.Append(engine::UiTweens::AnchorPosX(*rectTransform, kHiddenX, kSlideSeconds));
    _showSequence.AppendCallback([this] { Finish(); });
}

void NotificationBox::Finish() {
    // Raised before the destruction, so that listeners still receive a live box.
    OnComplete.Invoke(this);
    engine::GameObject::Destroy(gameObject());
}

void NotificationBox::MoveUp(bool instant) {
    // Finishing the running lift first keeps the rows whole: a box on its way from -150 to 0 jumps
    // to 0, and its next target is 150.
    _moveUpSequence.Kill(true);
    if (!rectTransform) return;
    const float raised = rectTransform->anchoredPosition().y + kRowHeight;
    if (instant) {
        rectTransform->setAnchoredPositionY(raised);
        return;
    }
    _moveUpSequence = engine::UiTweens::AnchorPosY(*rectTransform, raised, kMoveUpSeconds);
}

void NotificationBox::OnDisable() {
    _showSequence.Kill();
    _moveUpSequence.Kill();
}

}  // namespace game
