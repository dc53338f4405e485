/*
 * Sizes a speech bubble to its text, places it above or below the speaking character and scales it
 * in and out around the flow of BaseDialogue. LayOutText has to come before PositionAroundSpeaker,
 * which needs the finished height to pick a side and keep the box inside renderArea. PostSetupBox
 * depends on both: it reads the text width and the _dontShowNameLabel flag they leave behind. The
 * overrides extend the sequences of the base instead of replacing them.
 */
#include "game/Dialogue/DialogueSpeechBubble.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiTweens.h"
#include "game/Dialogue/DialogueConversation.h"
#include "game/Dialogue/DialogueOptionMenu.h"
#include "game/Dialogue/SceneDialogueCharacters.h"
#include "game/Gameplay/Camera/CameraFollow.h"
#include "game/Utility/SettingsService.h"
#include "game/Utility/StringExtensionMethods.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(DialogueSpeechBubble)

void DialogueSpeechBubble::Describe(engine::Fields<DialogueSpeechBubble>& f) {
    f.Inherit<BaseDialogue>();
    f("textLayout", &DialogueSpeechBubble::textLayout);
    f("optionsShadow", &DialogueSpeechBubble::optionsShadow);
    f("renderArea", &DialogueSpeechBubble::renderArea);
    f("pointyBitShadow", &DialogueSpeechBubble::pointyBitShadow);
}

engine::RectTransform* DialogueSpeechBubble::Box() const { return textboxImage ? textboxImage->rectTransform() : nullptr; }

engine::Sequence DialogueSpeechBubble::StartConversation(DialogueConversation& conversation, bool restart) {
    engine::Sequence sequence = BaseDialogue::StartConversation(conversation, restart);
    // An empty sequence means the start was refused, possibly because this bubble is already
    // talking, so the box is collapsed only for an accepted start.
    if (!sequence.IsNone() && Box()) Box()->setLocalScale(glm::vec3(0.0f));
    return sequence;
}

engine::Sequence DialogueSpeechBubble::HideConversation(bool conversationEnd) {
    engine::Sequence sequence = BaseDialogue::HideConversation(conversationEnd);
    // Appended, so the bubble shrinks after whatever the base has put in the sequence.
    if (Box()) sequence.Append(engine::UiTweens::Scale(*Box(), 0.0f, 0.3f).SetEase(engine::Ease::OutSine));
    return sequence;
}

void DialogueSpeechBubble::SetupBox() {
    BaseDialogue::SetupBox();
    engine::Image* inner = NameLabelBox();
    if (inner && _currentCharacter) inner->setColor(_currentCharacter->Color);
}

engine::Image* DialogueSpeechBubble::NameLabelBox() {
    // Looked up on first use and then cached. The coloured image is expected as the first child of
    // the shadow; without one the result is null and callers skip the tint.
    if (!_nameLabelBox && nameLabelShadow && nameLabelShadow->gameObject()->childCount() > 0)
        _nameLabelBox = nameLabelShadow->gameObject()->child(0)->GetComponent<engine::Image>();
    return _nameLabelBox;
}

void DialogueSpeechBubble::ShowLine() {
    engine::Sequence sequence = RestartAnimationSequence();
    // Ids are compared without regard to case. A new speaker's bubble starts from scale 0 and pops
    // up at its new place, while the same speaker's bubble keeps its scale, so the tween to 1
    // causes no new pop.
    const bool newSpeaker = !_currentCharacter || !_currentLine ||
                            StringExtensionMethods::ToLower(_currentCharacter->Id) !=
                                StringExtensionMethods::ToLower(_currentLine->CharacterId);
    if (newSpeaker && Box()) Box()->setLocalScale(glm::vec3(0.0f));
    BaseDialogue::ShowLine();
    if (Box()) sequence.Append(engine::UiTweens::Scale(*Box(), 1.0f, 0.3f).SetEase(engine::Ease::OutSine));
    PrintSpeech(GetDialogueText());
    PostSetupBox();
}

// --- layout --------------------------------------------------------------------------------------

void DialogueSpeechBubble::CheckTextBoxCentering(const std::string& speech) {
    LayOutText(speech);
    // The full speech was set only to be measured. The box keeps that size while the text is
    // empty, so it need not grow as the speech is printed.
    if (dialogueBoxText) dialogueBoxText->setText("");
    PositionAroundSpeaker();
}

void DialogueSpeechBubble::LayOutText(const std::string& speech) {
    engine::RectTransform* layout = textLayout;
    if (!dialogueBoxText || !layout) return;
    using Axis = engine::RectTransform::Axis;
    // Starting from the same width for every line keeps the previous line's width from influencing
    // the measurement.
    layout->SetSizeWithCurrentAnchors(Axis::Horizontal, kBaseLayoutWidth);
    dialogueBoxText->setText(speech);
    dialogueBoxText->setEnableAutoSizing(false);
    dialogueBoxText->setFontSize(_smoll ? 27.5f : 36.0f);
    // Auto sizing was switched off just above, so it is on only for German at the full font size,
    // not for the small one.
    if (!_smoll && SettingsService::Instance().CurrentLanguage == "German") dialogueBoxText->setEnableAutoSizing(true);

    const float preferredWidth = dialogueBoxText->preferredWidth();
    float width = preferredWidth;
    dialogueBoxText->setAlignment(engine::TextAlignment::Center);
    // Text wider than kWrapWidth is held to that width and wraps, and is left aligned because it
    // then spans several lines. Shorter text stays centred.
    if (preferredWidth > kWrapWidth) {
        width = kWrapWidth;
        dialogueBoxText->setAlignment(engine::TextAlignment::Left);
    } else if (WillShowOptions() && dialogueBoxText->preferredHeight() < kOptionsWidth) {
        width = kOptionsWidth;
    } else if (preferredWidth < kMinimumWidth) {
        width = kMinimumWidth;
    }
    layout->SetSizeWithCurrentAnchors(Axis::Horizontal, width);
    // The height is read after the final width is set, because the width decides how many lines
    // the text wraps into.
    layout->SetSizeWithCurrentAnchors(Axis::Vertical, dialogueBoxText->preferredHeight());
    // The box adds a fixed margin around the text: a layout of 400 by 80 gives a box of 535 by
    // 170.
    if (Box()) Box()->setSizeDelta(layout->size() + glm::vec2(135.0f, 90.0f));
}

float DialogueSpeechBubble::CanvasHeight() const {
    const engine::Canvas* canvas = GetComponentInParent<engine::Canvas>();
    const engine::RectTransform* rect = canvas ? canvas->rectTransform() : nullptr;
    return rect ? rect->size().y : 1080.0f;
}

glm::vec2 DialogueSpeechBubble::SpeakerOnCanvas(bool& belowScreenTop) const {
    belowScreenTop = true;
    const engine::Camera* camera = engine::Camera::main();
    const engine::Transform* anchor =
        SceneDialogueCharacters::Instance ? SceneDialogueCharacters::Instance->GetCharacter(_currentCharacter) : nullptr;
    const engine::Canvas* canvas = GetComponentInParent<engine::Canvas>();
    // Without a camera, a speaker in the scene or a canvas, the bubble is placed relative to the
    // canvas centre, and belowScreenTop stays true.
    if (!camera || !anchor || !canvas || !canvas->rectTransform()) return {0.0f, 0.0f};
    const float scale = canvas->scaleFactor();
    const glm::vec2 canvasSize = canvas->rectTransform()->size();
    // Screen pixels are divided by the canvas scale and then measured from the canvas centre. On a
    // 1920 by 1080 canvas at scale 2, the pixel (2880, 1620) becomes (1440, 810) and finally (480,
    // 270).
    const glm::vec2 screen = glm::vec2(camera->WorldToScreenPoint(anchor->position())) / scale;
    belowScreenTop = screen.y < canvasSize.y;
    return screen - canvasSize * 0.5f;
}

// How far above its anchor a bubble floats: closer in when the camera is zoomed out.
float DialogueSpeechBubble::Lift() const {
    const float rigSize = CameraFollow::Instance ? CameraFollow::Instance->orthographicSize() : 0.0f;
    // The fallback of 5 also keeps a missing or zero camera size out of the division. Size 5 gives
    // a lift of 197.2, size 10 gives 98.6.
    const float size = rigSize > 0.0f ? rigSize : 5.0f;
    return 5.8f / size * (size <= 4.0f ? 147.0f : 170.0f);
}

void DialogueSpeechBubble::PositionAroundSpeaker() {
    engine::RectTransform* box = Box();
    if (!box) return;
    // Cleared for each placement, since CheckIfInScreenBounds only ever sets it.
    _dontShowNameLabel = false;
    bool belowScreenTop = true;
    const glm::vec2 speaker = SpeakerOnCanvas(belowScreenTop);
    const float lift = Lift();
    const float halfHeight = box->size().y * 0.5f;
    box->setAnchoredPosition(speaker + glm::vec2(0.0f, lift + halfHeight));
    // Above the speaker is tried first. The call also moves the box into the area, and its true
    // result means the box ran into the top, not that it fits.
    if (!CheckIfInScreenBounds(*box)) {
        PlaceTail(false);
        return;
    }
    // A speaker at or above the top edge leaves no reason to hang the box below; the position
    // pushed down from the top is kept.
    if (!belowScreenTop) return;
    box->setAnchoredPositionY(speaker.y - lift - halfHeight);
    PlaceTail(true);
    if (!renderArea) return;
    const float areaBottom = renderArea->anchoredPosition().y + renderArea->rect().yMin();
    // The box needs 30 units of room under its lower edge. With the area's bottom at -540 and the
    // box's at -530, the shortfall is 20 and the box is raised by that much.
    const float shortfall = areaBottom - (box->anchoredPosition().y + box->rect().yMin() - 30.0f);
    if (shortfall > 0.0f) box->setAnchoredPositionY(box->anchoredPosition().y + shortfall);
}

void DialogueSpeechBubble::PlaceTail(bool underBox) {
    if (!pointyBitShadow) return;
    // With the box under the speaker, the tail sits on the top edge and is flipped to point up.
    // Anchors and pivot are set before the position because the position is measured relative to
    // them.
    const glm::vec2 edge = underBox ? glm::vec2(0.5f, 1.0f) : glm::vec2(0.5f, 0.0f);
    pointyBitShadow->setAnchors(edge, edge);
    pointyBitShadow->setPivot(edge);
    pointyBitShadow->setAnchoredPosition({20.0f, -40.0f});
    pointyBitShadow->setLocalScale({1.0f, underBox ? -1.0f : 1.0f, 1.0f});
}

bool DialogueSpeechBubble::CheckIfInScreenBounds(engine::RectTransform& rect) {
    if (!renderArea) return false;
    glm::vec2 at = rect.anchoredPosition();
    const engine::Rect box = rect.rect();
    const engine::Rect area = renderArea->rect();
    const glm::vec2 areaAt = renderArea->anchoredPosition();
    const float top = at.y + box.yMax(), bottom = at.y + box.yMin();
    const float areaTop = areaAt.y + area.yMax(), areaBottom = areaAt.y + area.yMin();
    const float reach = top + 50.0f;
    const float gap = areaTop - top;
    // The name label sticks out over the top edge. With the area's top at 540, a box top at 470
    // leaves a gap of 70: the box may stay but the label is hidden. A box top at 500 leaves less
    // than 50, so the box is pushed down by 10 and the top counts as hit.
    if (gap >= 50.0f && gap < 100.0f) _dontShowNameLabel = true;
    bool hitTop = false;
    if (areaTop < reach) {
        at.y -= reach - areaTop;
        hitTop = true;
    } else if (bottom < areaBottom) {
        at.y += areaBottom - bottom;
    }
    const float right = at.x + box.xMax(), left = at.x + box.xMin();
    const float areaRight = areaAt.x + area.xMax(), areaLeft = areaAt.x + area.xMin();
    // A box that crosses both sides is corrected on the right only.
    if (right > areaRight) at.x -= right - areaRight;
    else if (left < areaLeft) at.x += areaLeft - left;
    rect.setAnchoredPosition(at);
    return hitTop;
}

// The speaker's name sits on the bubble's top edge, unless the bubble is too narrow for it or
// too close under the top of the view.
void DialogueSpeechBubble::PostSetupBox() {
    if (!nameLabelShadow || !nameLabelText || !textLayout) return;
    engine::GameObject* backing = nameLabelShadow->gameObject();
    const float speechWidth = textLayout->size().x;
    if (speechWidth < kNameLabelMinimumSpeechWidth || _dontShowNameLabel || !_currentCharacter) {
        backing->SetActive(false);
        return;
    }
    backing->SetActive(true);
    nameLabelText->setText(_currentCharacter->GetCharacterNameForDialogue());
    engine::RectTransform* label = nameLabelText->rectTransform();
    engine::RectTransform* backingRect = nameLabelShadow->rectTransform();
    if (!label || !backingRect) return;
    // The label gets a fixed width before its preferred width is read, so the size left by the
    // previous name plays no part.
    label->setSizeDelta({160.0f, 44.7f});
    // The backing is 60 wider than the name, so the name is capped to keep the backing within the
    // speech. For speech 600 wide, a name of 580 is cut to 540 and the backing becomes 600.
    const float nameWidth = std::min(nameLabelText->preferredWidth(), speechWidth - 60.0f);
    label->setSizeDelta({nameWidth, 44.7f});
    backingRect->setSizeDelta({nameWidth + 60.0f, backingRect->sizeDelta().y});
    backingRect->setAnchoredPosition({75.0f, 13.8f});
    label->setAnchoredPosition({30.0f, 3.0f});
}

// --- options -------------------------------------------------------------------------------------

void DialogueSpeechBubble::ShowOptions(const std::vector<DialogueSectionEndOption>& options) {
    BaseDialogue::ShowOptions(options);
    if (!optionsShadow || !Box()) return;
    optionsShadow->gameObject()->SetActive(true);
    engine::RectTransform* box = Box();
    const float backingHeight = optionsShadow->rectTransform() ? optionsShadow->rectTransform()->size().y : 0.0f;
    // Height of the options' lower edge above the canvas bottom. With a canvas of 1080, a box 170
    // high at y -300 and a backing of 200, it is 540 - 300 - 285 = -45, so the box moves up by 45
    // to -255.
    const float lowest = CanvasHeight() * 0.5f + (box->anchoredPosition().y - (backingHeight + box->size().y * 0.5f));
    if (lowest >= 0.0f) return;
    // The line's own animation is ended first, so it does not run alongside the upward move.
    _animationSequence.Kill(true);
    engine::UiTweens::AnchorPosY(*box, box->anchoredPosition().y - lowest, 0.4f);
}

void DialogueSpeechBubble::HideOptions(int index) {
    engine::Sequence sequence = HideConversation(false);
    // The choice is passed on only after the bubble has shrunk. The qualified call reaches the
    // base version; an unqualified one would enter this override again and never finish.
    sequence.AppendCallback([this, index] {
        BaseDialogue::HideOptions(index);
        if (optionsShadow) optionsShadow->gameObject()->SetActive(false);
    });
}

}  // namespace game
