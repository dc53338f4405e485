/*
 * Moves a portrait in and out by tweening its anchored x position, and shows the normal sprite of
 * the speaker's costume. Setup must run first: it finds the character, starts the slide and, on a
 * first appearance, stores the costume that SetNormal reads. SetEmotion then runs once per line,
 * and KillPortrait ends the object's life after the slide-out.
 */
#include "game/Dialogue/DialoguePortrait.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/Dialogue/CharactersService.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(DialoguePortrait)

void DialoguePortrait::Describe(engine::Fields<DialoguePortrait>& f) {
    f("image", &DialoguePortrait::image);
    f("rectTransform", &DialoguePortrait::rectTransform);
    f("Direction", &DialoguePortrait::Direction);
}

void DialoguePortrait::Setup(const std::string& id, bool firstTime) {
    myCharacter = CharactersService::GetCharacter(id);
    // The slide also restarts for a later Setup if Direction is no longer 1. Since this resets it
    // to 1, a caller that wants the portrait to leave on the left sets 0 after Setup.
    if (rectTransform && (firstTime || Direction != 1)) {
        Direction = 1;
        rectTransform->setAnchoredPosition(kEnterFrom);
        rectTransform->setLocalEulerAngles(glm::vec3(0.0f));
        _enterTween = engine::UiTweens::AnchorPosX(*rectTransform, kShownX, 0.3f)
                          .SetEase(engine::Ease::OutSine)
                          .SetUnscaled();
    }
    // For an unknown id the slide has already begun, but costume and sprite stay as they were.
    if (!myCharacter) return;
    const CharacterEmotions& costume = CharactersService::GetCostume(*myCharacter);
    if (!firstTime) return;
    _currentCostume = costume;
    SetNormal();
}

void DialoguePortrait::SetNormal() {
    if (image) image->setSprite(_currentCostume.Normal);
}

// The first line only arms the squish: the slide-in is movement enough.
void DialoguePortrait::SetEmotion() {
    if (_firstSquish) {
        _firstSquish = false;
        return;
    }
    if (!rectTransform) return;
    // The old squish is dropped wherever it stands. The new one ends at scale 1, so quick
    // successive lines cannot leave the portrait shrunken. One squish lasts 0.075 + 0.11 = 0.185
    // seconds.
    _squishSequence.Kill();
    _squishSequence = engine::Tweens::CreateSequence();
    _squishSequence.SetUnscaled().SetLink(this);
    _squishSequence.Append(engine::UiTweens::Scale(*rectTransform, glm::vec3(0.95f, 0.975f, 0.975f), 0.075f));
    _squishSequence.Append(
        engine::UiTweens::Scale(*rectTransform, glm::vec3(1.0f), 0.11f).SetEase(engine::Ease::OutBack, 1.5f));
}

void DialoguePortrait::KillPortrait() {
    // Slide-in and slide-out both drive the x position, so the first has to stop before the second
    // starts.
    _enterTween.Kill();
    if (!rectTransform) {
        engine::GameObject::Destroy(gameObject());
        return;
    }
    const float x = Direction == 0 ? -kLeaveX : kLeaveX;
    // The object is destroyed only when the 0.3 second slide has finished; without a rectTransform
    // there is nothing to slide and it goes at once.
    engine::UiTweens::AnchorPosX(*rectTransform, x, 0.3f)
        .SetEase(engine::Ease::InSine)
        .SetUnscaled()
        .OnComplete([this] { engine::GameObject::Destroy(gameObject()); });
}

void DialoguePortrait::OnDisable() { _enterTween.Kill(true); }

}  // namespace game
