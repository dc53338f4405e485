#pragma once
// DialogueChunkyButton: a button whose face stands on its shadow and drops onto it while held.
#include "engine/data/Fields.h"
#include "game/InputSystemPlus/UI/Buttons/BaseButton.h"

namespace engine {
class Image;
}

namespace game {

class DialogueChunkyButton : public BaseButton {
public:
    engine::Image* topImage = nullptr;
    engine::Image* bottomShadow = nullptr;

    static void Describe(engine::Fields<DialogueChunkyButton>& f);

    void OnButtonDown() override;
    void OnButtonUp() override;
};

}  // namespace game
