#pragma once
// MaskOnContentHeight: on a scrolled page, lets the mask clip its image and hides its text once
// the content has scrolled more than 17 units up, and undoes both when it is back.
#include "engine/core/Component.h"
#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {

class MaskOnContentHeight : public engine::Behaviour {
public:
    engine::RectTransform* content = nullptr;
    engine::Image* image = nullptr;
    engine::Graphic* text = nullptr;

    static void Describe(engine::Fields<MaskOnContentHeight>& f) {
        f("content", &MaskOnContentHeight::content);
        f("image", &MaskOnContentHeight::image);
        f("text", &MaskOnContentHeight::text);
    }

    void Update() override;
};

}  // namespace game
