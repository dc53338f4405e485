/*
 * Answers whether an object accepts input and how opaque it is by walking from it up through its
 * parents. Both walks skip disabled groups and end at a group that ignores its parents, after
 * applying that group's own setting.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"

namespace engine {

CASEBOOK_REGISTER_COMPONENT(CanvasGroup)

void CanvasGroup::Describe(Fields<CanvasGroup>& f) {
    f("alpha", &CanvasGroup::alpha_);
    f("interactable", &CanvasGroup::interactable);
    f("blocksRaycasts", &CanvasGroup::blocksRaycasts);
    f("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

void CanvasGroup::setAlpha(float alpha) { alpha_ = std::clamp(alpha, 0.0f, 1.0f); }

bool CanvasGroup::IsInteractable(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parent()) {
        for (const CanvasGroup* group : o->GetComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            // Tested before ignoreParentGroups, so a group that is not interactable still refuses
            // when it also cuts off its parents.
            if (!group->interactable) return false;
            if (group->ignoreParentGroups) return true;
        }
    }
    return true;
}

float CanvasGroup::AlphaOf(const GameObject& object) {
    float alpha = 1.0f;
    for (const GameObject* o = &object; o; o = o->parent()) {
        for (const CanvasGroup* group : o->GetComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            // Clamped again because Describe binds alpha_ directly, past setAlpha. Two nested
            // groups at 0.5 give 0.25.
            alpha *= std::clamp(group->alpha(), 0.0f, 1.0f);
            if (group->ignoreParentGroups) return alpha;
        }
    }
    return alpha;
}

}  // namespace engine
