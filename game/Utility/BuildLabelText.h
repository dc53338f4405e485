#pragma once
// BuildLabelText: shows "v" and the game's version on a menu screen.
#include "engine/core/Component.h"
#include "engine/data/Fields.h"

namespace engine {
class RichText;
}

namespace game {

class BuildLabelText : public engine::Behaviour {
public:
    engine::RichText* label = nullptr;
    static void Describe(engine::Fields<BuildLabelText>& f);
    void Start() override;
};

}  // namespace game
