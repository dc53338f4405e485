#pragma once
// InspectCopyPosition: keeps its object at the world position of another after all per-frame
// work. The detailed picture inside the magnifying glass uses it to stay over the picture while
// the glass that holds it moves.
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/data/Fields.h"

namespace game {

class InspectCopyPosition : public engine::Behaviour {
public:
    engine::Transform* toCopy = nullptr;

    void LateUpdate() override;
    static void Describe(engine::Fields<InspectCopyPosition>& f);
};

}  // namespace game
