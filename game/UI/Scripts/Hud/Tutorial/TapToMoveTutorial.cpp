/*
 * Waits for a tutorial box to close, then runs a looping pulse and a one-time fade side by side
 * until the first press. Enabling subscribes StartAnimating to the close event; that method turns
 * input on and builds both sequences. Mouse0Down undoes this: input off, both sequences killed,
 * object deactivated.
 */
#include "game/UI/Scripts/Hud/Tutorial/TapToMoveTutorial.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "game/UI/Scripts/Hud/Tutorial/OverlayTutorialBox.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(TapToMoveTutorial)

namespace {
constexpr float kPulsePause = 1.55f;
constexpr float kPulseStep = 0.15f;
constexpr float kSmall = 0.95f;
constexpr float kLarge = 1.05f;
constexpr float kFadeInDelay = 1.25f;
constexpr float kFadeInSeconds = 0.25f;
}  // namespace

void TapToMoveTutorial::Describe(engine::Fields<TapToMoveTutorial>& f) { f("canvasGroup", &TapToMoveTutorial::canvasGroup); }

void TapToMoveTutorial::OnEnable() {
    GameplayInput::OnEnable();
    OverlayTutorialBox::OnClose.Add(this, &TapToMoveTutorial::StartAnimating);
}

void TapToMoveTutorial::OnDisable() {
    GameplayInput::OnDisable();
    OverlayTutorialBox::OnClose.Remove(this, &TapToMoveTutorial::StartAnimating);
}

void TapToMoveTutorial::StartAnimating() {
    // One close is enough; if it stayed subscribed, the next close would build a second pair of
    // sequences over the running ones.
    OverlayTutorialBox::OnClose.Remove(this, &TapToMoveTutorial::StartAnimating);
    EnableInput();
    _showing = true;
    engine::Transform& marker = *transform();
    marker.setLocalScale(glm::vec3(kSmall, kSmall, 1.0f));
    _animateSequence = engine::Tweens::CreateSequence();
    _animateSequence.SetLink(this).SetLoops(-1);
    _animateSequence.AppendInterval(kPulsePause);
    // One loop lasts 1.55 + 4 × 0.15 = 2.15 s and ends at 0.95, the scale it began with, so the
    // repeat shows no jump.
    for (const float scale : {kLarge, kSmall, kLarge, kSmall})
        _animateSequence.Append(engine::Tweens::ScaleLocal(marker, glm::vec3(scale, scale, 1.0f), kPulseStep)
                                    .SetEase(engine::Ease::OutSine));
    // The fade needs its own sequence, since the pulse loops forever and would repeat it.
    _waitSequence = engine::Tweens::CreateSequence();
    _waitSequence.SetLink(this);
    _waitSequence.AppendInterval(kFadeInDelay);
    if (canvasGroup) _waitSequence.Append(engine::UiTweens::Fade(*canvasGroup, 1.0f, kFadeInSeconds));
}

void TapToMoveTutorial::Mouse0Down() {
    DisableInput();
    _waitSequence.Kill();
    _animateSequence.Kill();
    _showing = false;
    gameObject()->SetActive(false);
}

}  // namespace game
