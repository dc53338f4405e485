/*
 * Applies two independent layout overrides once, in Start, so later changes to the fields have no
 * effect.
 */
#include "game/UI/Scripts/InvestigationMenu/ChangeInspectionMobile.h"

#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(ChangeInspectionMobile)

void ChangeInspectionMobile::Describe(engine::Fields<ChangeInspectionMobile>& f) {
    f("newScale", &ChangeInspectionMobile::newScale);
    f("newYHeight", &ChangeInspectionMobile::newYHeight);
    f("imageRectTransform", &ChangeInspectionMobile::imageRectTransform);
}

void ChangeInspectionMobile::Start() {
    // The value replaces the object's scale on all three axes instead of multiplying it: 1.5 gives
    // 1.5 whatever was there before.
    if (newScale > 1.0f) transform()->setLocalScale(glm::vec3(newScale));
    if (newYHeight > 0.0f && imageRectTransform) imageRectTransform->setAnchoredPositionY(newYHeight);
}

}  // namespace game
