#pragma once
// TutorialBox: the movement prompt box of the keyboard and pad builds. This touch build never
// shows it: asking for it switches it off. It still follows the control scheme when it is bound
// to the player input's controls-changed event.
#include "engine/core/Component.h"
#include "engine/data/Fields.h"
#include "engine/tween/Sequence.h"

namespace engine {
class CanvasGroup;
class GameObject;
class PlayerInput;
}  // namespace engine

namespace game {

class TutorialBox : public engine::Behaviour {
public:
    engine::CanvasGroup* canvasGroup = nullptr;
    engine::GameObject* interactPrompt = nullptr;
    engine::GameObject* keyboardMovePrompt = nullptr;
    engine::GameObject* gamepadMovePrompt = nullptr;

    static void Describe(engine::Fields<TutorialBox>& f);

    void ShowFirstTutorial();
    void UpdateMovePrompt(engine::PlayerInput* input);
    void OnDisable() override;

private:
    engine::Sequence _showSequence;
};

}  // namespace game
