/*
 * Slides two bars in and out through one shared sequence. ShowBars and HideBars work out the
 * target heights, and MoveBars replaces the running animation with a new one, so two opposite
 * moves do not pull at the same bars.
 */
#include "game/Dialogue/CutsceneBars.h"

#include "engine/core/RunStatics.h"
#include "engine/data/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/Utility/ServiceSingleton.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(CutsceneBars)

engine::Ref<CutsceneBars> CutsceneBars::Instance;

CASEBOOK_RESET_EACH_RUN([] { CutsceneBars::Instance = nullptr; })

void CutsceneBars::Describe(engine::Fields<CutsceneBars>& f) {
    f("topBar", &CutsceneBars::topBar);
    f("bottomBar", &CutsceneBars::bottomBar);
}

void CutsceneBars::Awake() { ClaimInstance(Instance, this); }

void CutsceneBars::ShowBars() { MoveBars(0.0f, 0.0f); }

void CutsceneBars::HideBars() {
    // With heights of 120 and 100 the targets are 120 and -100. A missing bar counts as 0 here and
    // is skipped in MoveBars.
    const float topHeight = topBar && topBar->rectTransform() ? topBar->rectTransform()->size().y : 0.0f;
    const float bottomHeight = bottomBar && bottomBar->rectTransform() ? bottomBar->rectTransform()->size().y : 0.0f;
    MoveBars(topHeight, -bottomHeight);
}

void CutsceneBars::MoveBars(float topY, float bottomY) {
    _barSequence.Kill();
    _barSequence = engine::Tweens::CreateSequence();
    _barSequence.SetUnscaled().SetLink(this);
    // Both moves are inserted at time 0 to run together; appending them would move the bars one
    // after the other.
    if (topBar && topBar->rectTransform())
        _barSequence.Insert(0.0f, engine::UiTweens::AnchorPosY(*topBar->rectTransform(), topY, kDuration));
    if (bottomBar && bottomBar->rectTransform())
        _barSequence.Insert(0.0f, engine::UiTweens::AnchorPosY(*bottomBar->rectTransform(), bottomY, kDuration));
}

}  // namespace game
