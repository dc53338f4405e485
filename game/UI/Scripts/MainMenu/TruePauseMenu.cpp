/*
 * Adds pointer-lock handling and a back key to PauseMenu. OnEnable stores the lock state in
 * _mouseIsLocked and frees the pointer; OnDisable locks it again if that field is set.
 */
#include "game/UI/Scripts/MainMenu/TruePauseMenu.h"

#include <string>

#include "engine/data/TypeRegistry.h"
#include "engine/input/Cursor.h"
#include "game/InstanceAreas/InstanceService.h"
#include "game/UI/Scripts/MenuService.h"
#include "game/Utility/DebugService.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(TruePauseMenu)

void TruePauseMenu::OnEnable() {
    const InstanceArea* area = InstanceService::CurrentInstance.get();
    DebugService::Log("Current Instance is: " + (area ? area->assetName() : std::string()));
    PauseMenu::OnEnable();
    _mouseIsLocked = engine::Cursor::state().locked;
    engine::Cursor::SetLocked(false);
}

void TruePauseMenu::OnDisable() {
    PauseMenu::OnDisable();
    if (!_mouseIsLocked) return;
    // Cleared so that the stored lock is given back once.
    _mouseIsLocked = false;
    engine::Cursor::SetLocked(true);
}

void TruePauseMenu::DeclineDown() {
    if (_firstFrame || _turningOffOrOn) return;
    TurnOff();
    // The argument is dontSound, so false plays the closing sound.
    MenuService::ExitMenu(false);
}

}  // namespace game
