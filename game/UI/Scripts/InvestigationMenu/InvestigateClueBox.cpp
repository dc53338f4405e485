/*
 * Switches a clue box between its mystery and found looks and animates the word when it is new.
 * SetMystery and SetFound set box colour, icon and label together, and the label's key doubles as
 * the box's state, which IsEmpty reads back. Images, label and stars are each optional.
 */
#include "game/UI/Scripts/InvestigationMenu/InvestigateClueBox.h"

#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/Localization/LocalizableTMPText.h"
#include "game/UI/Scripts/InvestigationMenu/InvestigateStarEffect.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(InvestigateClueBox)

namespace {
constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr float kPopFromScale = 0.3f;
constexpr float kPopSeconds = 0.15f;
}  // namespace

void InvestigateClueBox::Describe(engine::Fields<InvestigateClueBox>& f) {
    f("rectTransform", &InvestigateClueBox::rectTransform);
    f("foundColor", &InvestigateClueBox::foundColor);
    f("mysteryColor", &InvestigateClueBox::mysteryColor);
    f("itemColor", &InvestigateClueBox::itemColor);
    f("itemColorText", &InvestigateClueBox::itemColorText);
    f("tickSprite", &InvestigateClueBox::tickSprite);
    f("questionSprite", &InvestigateClueBox::questionSprite);
    f("textLabel", &InvestigateClueBox::textLabel);
    f("boxImage", &InvestigateClueBox::boxImage);
    f("iconImage", &InvestigateClueBox::iconImage);
    f("starEffect", &InvestigateClueBox::starEffect);
    f("threePosition", &InvestigateClueBox::threePosition);
    f("fourPosition", &InvestigateClueBox::fourPosition);
}

void InvestigateClueBox::SetMystery() {
    if (boxImage) boxImage->setColor(mysteryColor);
    if (iconImage) iconImage->setSprite(questionSprite);
    // Without a label the box can still change colour and icon, but IsEmpty reports it as empty
    // from then on too.
    if (!textLabel) return;
    textLabel->setKey(kMysteryKey);
    textLabel->setColor(kWhite);
}

void InvestigateClueBox::SetFound(const std::string& wordKey, bool addsItem, bool firstTime) {
    if (boxImage) boxImage->setColor(addsItem ? itemColor : foundColor);
    if (iconImage) iconImage->setSprite(tickSprite);
    if (textLabel) {
        textLabel->setColor(addsItem ? itemColorText : kWhite);
        textLabel->setKey(wordKey);
    }
    // Restoring a fact found earlier passes false and shows the word at full size, with no stars
    // or pop.
    if (firstTime && starEffect) starEffect->AnimateStars();
    PopLabel(firstTime);
}

void InvestigateClueBox::PopLabel(bool animated) {
    if (!textLabel) return;
    engine::Transform& label = *textLabel->transform();
    // An earlier pop still running would go on writing the scale set below.
    _labelPop.Kill();
    if (!animated) {
        label.setLocalScale(glm::vec3(1.0f));
        return;
    }
    label.setLocalScale(glm::vec3(kPopFromScale));
    // OutBack carries the label slightly past full size before it settles at 1, and unscaled time
    // keeps the pop running while game time is stopped.
    _labelPop = engine::Tweens::ScaleLocal(label, 1.0f, kPopSeconds).SetEase(engine::Ease::OutBack).SetUnscaled();
}

bool InvestigateClueBox::IsEmpty() const { return !textLabel || textLabel->Key() == kMysteryKey; }

void InvestigateClueBox::MoveTo(const glm::vec3& position) {
    // Falls back to the object's own transform when no rect is assigned; if that is not a
    // RectTransform, the box stays where it is. The z of `position` is not used.
    engine::RectTransform* rect = rectTransform ? rectTransform : dynamic_cast<engine::RectTransform*>(transform());
    if (rect) rect->setAnchoredPosition({position.x, position.y});
}

}  // namespace game
