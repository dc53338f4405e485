#pragma once
// CanvasGroup: fades and gates a UI subtree. Its alpha (clamped to 0..1) multiplies the alpha of
// every graphic below it; blocksRaycasts false makes the subtree transparent to the pointer;
// interactable false tells the subtree's controls to refuse input (they ask IsInteractable).
// ignoreParentGroups starts afresh below this group. A disabled group has no effect.
#include "engine/core/Component.h"
#include "engine/data/Fields.h"

namespace engine {

class CanvasGroup : public Behaviour {
public:
    static constexpr ComponentKind kKind = ComponentKind::CanvasGroup;
    using KindFamily = CanvasGroup;
    CanvasGroup() { AddKind(kKind); }

    static void Describe(Fields<CanvasGroup>& f);

    float alpha() const { return alpha_; }
    void setAlpha(float alpha);
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    /// Whether every enabled group from `object` up (to the first that ignores its parents) is
    /// interactable.
    static bool IsInteractable(const GameObject& object);
    /// The product of the enabled groups' alphas from `object` up.
    static float AlphaOf(const GameObject& object);

private:
    float alpha_ = 1.0f;
};

}  // namespace engine
