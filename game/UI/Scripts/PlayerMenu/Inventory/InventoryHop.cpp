/*
 * Plays a short hop on a picture, using a sequence that the caller keeps between calls.
 */
#include "game/UI/Scripts/PlayerMenu/Inventory/InventoryHop.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace game {

void HopPicture(engine::Sequence& hop, engine::RectTransform* picture) {
    // Finishing the old hop first lets restY be read at rest; read mid-hop, it would leave the
    // picture higher each time.
    hop.Complete();
    if (!picture) return;
    const float restY = picture->anchoredPosition().y;
    hop = engine::Tweens::CreateSequence()
              .Append(engine::UiTweens::AnchorPosY(*picture, restY + 3.0f, 0.05f))
              .Append(engine::UiTweens::AnchorPosY(*picture, restY, 0.05f))
              .SetUnscaled();
}

}  // namespace game
