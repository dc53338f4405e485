#pragma once
// OnEnterSuitcaseOpen: a suitcase or a wooden box whose lid opens as the detective comes near
// and closes as it leaves; the lid's collider is off while it stands open. A lid turns back by
// -120 degrees about x unless it names its own open rotation (zero names none).
#include <glm/glm.hpp>

#include "engine/data/Fields.h"
#include "engine/tween/Tween.h"
#include "game/Triggers/OnEnterTriggers/OnEnterTrigger.h"
#include "engine/physics/Collider.h"
#include "engine/core/Transform.h"

namespace game {

class OnEnterSuitcaseOpen : public OnEnterTrigger {
public:
    engine::Transform* door = nullptr;
    engine::Collider* lidCollider = nullptr;
    bool isTobiSuitcase = false;
    bool isScarfBox = false;
    glm::vec3 customLidRotation{0.0f};

    /// Where the lid turns to when it opens.
    glm::vec3 OpenRotation() const;
    static void Describe(engine::Fields<OnEnterSuitcaseOpen>& f) {
        f.Inherit<OnEnterTrigger>();
        f("door", &OnEnterSuitcaseOpen::door);
        f("lidCollider", &OnEnterSuitcaseOpen::lidCollider);
        f("isTobiSuitcase", &OnEnterSuitcaseOpen::isTobiSuitcase);
        f("isScarfBox", &OnEnterSuitcaseOpen::isScarfBox);
        f("customLidRotation", &OnEnterSuitcaseOpen::customLidRotation);
    }

protected:
    bool OnEnter() override;
    void OnExit() override;

private:
    engine::Tween _openTween;
};

}  // namespace game
