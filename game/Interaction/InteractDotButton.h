#pragma once
// InteractDotButton: one dot of the prompt. A press acts at once (extraAction 0), walks the
// detective to a point (1: a character's walk-to point, or the dot itself), or walks the
// detective to the dot and acts on arrival (2; another walk before arrival cancels the action).
// PressedButtonThisInput tells the tap-to-walk that this touch already went to a dot; it clears
// when the pointer lifts or three real frames after the press.
#include <glm/glm.hpp>

#include "engine/data/Fields.h"
#include "engine/tween/Tween.h"
#include "engine/ui/PointerEvents.h"
#include "game/InputSystemPlus/Base/GameplayInput.h"
#include "game/Interaction/InteractObject.h"

namespace engine {
class CanvasGroup;
}

namespace game {

class NPCUnit;

class InteractDotButton : public GameplayInput,
                          public engine::IPointerDownHandler,
                          public engine::IPointerEnterHandler,
                          public engine::IPointerExitHandler {
public:
    static bool PressedButtonThisInput;

    InteractObject::InteractType interactType = InteractObject::InteractType::Talk;
    bool IsMouseEntered = false;
    int extraAction = 0;
    NPCUnit* npc = nullptr;
    engine::CanvasGroup* promptCanvasGroup = nullptr;

    static void Describe(engine::Fields<InteractDotButton>& f);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Mouse0Up() override;
    void OnPointerDown(const engine::PointerEventData& data) override;
    void OnPointerEnter(const engine::PointerEventData& data) override;
    void OnPointerExit(const engine::PointerEventData& data) override;

    void CheckInteract(glm::vec3 walkPosition);
    void OnFinishPath();
    void OnCancelPath();

private:
    void DetachPathHandlers();

    engine::Tween _interactTween;
};

}  // namespace game
