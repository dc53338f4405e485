#pragma once
// TutorialForceMovementBinding: the tutorial label that names the movement keys: when it starts
// it shows the display text of one binding of its action (no text without the action).
#include <string>

#include "engine/core/Component.h"
#include "engine/data/Fields.h"

namespace engine {
class RichText;
}

namespace game {

class TutorialForceMovementBinding : public engine::Behaviour {
public:
    /// The action, as "Map/Action" in the input service's asset.
    std::string action;
    int bindingIndex = 0;
    engine::RichText* label = nullptr;

    static void Describe(engine::Fields<TutorialForceMovementBinding>& f);

    void Start() override;
};

}  // namespace game
