#pragma once
// ShowMenuOnStart: brings the main menu up once the settings file and the save slot have been
// read and 0.6 s more have passed (game time): without a save it first takes the Continue row
// away, it never shows a Quit entry, and it shows the object that stands in for the store button.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/data/Fields.h"

namespace game {

class MainMenu;

class ShowMenuOnStart : public engine::Behaviour {
public:
    MainMenu* menu = nullptr;
    engine::GameObject* wishlistButtonNoArt = nullptr;

    static void Describe(engine::Fields<ShowMenuOnStart>& f);

    void Start() override;

private:
    engine::Routine ShowWhenReady();
    void Show();
};

}  // namespace game
