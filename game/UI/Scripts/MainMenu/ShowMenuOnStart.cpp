/*
 * Holds the main menu back until the initial load is over, then prepares it and turns it on. Start
 * launches the ShowWhenReady coroutine, whose last step is Show.
 */
#include "game/UI/Scripts/MainMenu/ShowMenuOnStart.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "game/Saving/SaveService.h"
#include "game/UI/Scripts/MainMenu/MainMenu.h"
#include "game/UI/Scripts/MainMenu/MainMenuQuitButton.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(ShowMenuOnStart)

void ShowMenuOnStart::Describe(engine::Fields<ShowMenuOnStart>& f) {
    f("menu", &ShowMenuOnStart::menu);
    f("wishlistButtonNoArt", &ShowMenuOnStart::wishlistButtonNoArt);
}

void ShowMenuOnStart::Start() { StartCoroutine(ShowWhenReady()); }

engine::Routine ShowMenuOnStart::ShowWhenReady() {
    // CheckRemoveContinue in Show depends on the save data, so this wait has to come before it.
    co_await engine::WaitUntil([] { return SaveService::InitialLoadComplete; });
    co_await engine::WaitForSeconds(0.6);
    Show();
}

void ShowMenuOnStart::Show() {
    if (!menu) return;
    menu->CheckRemoveContinue();
    // Quit is hidden before the menu's object is activated below.
    if (MainMenuQuitButton* quit = menu->gameObject()->GetComponentInChildren<MainMenuQuitButton>(true))
        quit->gameObject()->SetActive(false);
    if (wishlistButtonNoArt) wishlistButtonNoArt->SetActive(true);
    menu->gameObject()->SetActive(true);
    menu->TurnOn();
}

}  // namespace game
