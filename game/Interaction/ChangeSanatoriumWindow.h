#pragma once
// ChangeSanatoriumWindow: the old sanatorium's window, dark until the story's late night (act
// four, or the crocodile's drama), when a light shows in it and its rays are drawn.
#include <string>

#include "engine/core/Component.h"
#include "engine/data/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class ChangeSanatoriumWindow : public engine::Behaviour {
public:
    static void Describe(engine::Fields<ChangeSanatoriumWindow>& f) {
        f("meshRenderer", &ChangeSanatoriumWindow::meshRenderer);
        f("lightWindowMat", &ChangeSanatoriumWindow::lightWindowMat);
        f("rays", &ChangeSanatoriumWindow::rays);
    }

    /// The window's picture, which takes the lit picture `lightWindowMat`.
    engine::SpriteRenderer* meshRenderer = nullptr;
    std::string lightWindowMat;
    engine::GameObject* rays = nullptr;

    void Start() override;
    void SetWindowOn();
};

}  // namespace game
