#pragma once
// EvidenceInspectView: the enlarged view of an inspection picture over the journal. While shown
// it has the menu focus; a tap anywhere on it (its full-screen background button), Start or
// Decline hides it and gives the focus back to the evidence page.
#include "engine/data/Fields.h"
#include "game/InputSystemPlus/UI/Menus/MenuInput.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace game {

class BaseButton;

class EvidenceInspectView : public MenuInput {
public:
    BaseButton* bgButton = nullptr;
    engine::Image* image = nullptr;

    static void Describe(engine::Fields<EvidenceInspectView>& f);

    void OnEnable() override;
    void OnDisable() override;
    void StartDown() override;
    void DeclineDown() override;

    /// The object shown and hidden with the view: baseObject, else its own.
    engine::GameObject* Root();

    void CloseMenu();
    void CloseMenu(BaseButton* pressed);
};

}  // namespace game
