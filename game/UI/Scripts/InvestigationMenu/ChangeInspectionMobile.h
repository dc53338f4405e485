#pragma once
// ChangeInspectionMobile: lets a picture be laid out larger on the phone: when it starts, a scale
// above 1 enlarges its object and a height above 0 becomes its image's anchored y. The defaults
// change nothing.
#include "engine/core/Component.h"
#include "engine/data/Fields.h"
#include "engine/ui/RectTransform.h"

namespace game {

class ChangeInspectionMobile : public engine::Behaviour {
public:
    float newScale = 1.0f;
    float newYHeight = -1.0f;
    engine::RectTransform* imageRectTransform = nullptr;

    void Start() override;
    static void Describe(engine::Fields<ChangeInspectionMobile>& f);
};

}  // namespace game
