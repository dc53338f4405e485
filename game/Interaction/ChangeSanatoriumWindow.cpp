/*
 * Checks two story flags once, at start, and if either is set changes the window's sprite and
 * activates the rays; a flag set later has no effect here until SetWindowOn is called.
 */
#include "game/Interaction/ChangeSanatoriumWindow.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "game/BoolsAndChecks/BoolService.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(ChangeSanatoriumWindow)

void ChangeSanatoriumWindow::Start() {
    if (BoolService::CheckBool("b_velt2_act4") || BoolService::CheckBool("b_velt2_freddy_drama")) SetWindowOn();
}

void ChangeSanatoriumWindow::SetWindowOn() {
    if (meshRenderer) meshRenderer->sprite = lightWindowMat;
    if (rays) rays->SetActive(true);
}

}  // namespace game
