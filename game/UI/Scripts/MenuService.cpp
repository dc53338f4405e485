#include "game/UI/Scripts/MenuService.h"

#include "engine/core/RunStatics.h"
#include "engine/data/TypeRegistry.h"
#include "game/Dialogue/DialogueService.h"
#include "game/InstanceAreas/InstanceService.h"
#include "game/Utility/ServiceSingleton.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(MenuService)

engine::Ref<MenuService> MenuService::Instance;
bool MenuService::PauseMenuUsable = true;
bool MenuService::CutsceneForceNoMenu = false;

CASEBOOK_RESET_EACH_RUN([] {
    MenuService::PauseMenuUsable = true;
    MenuService::CutsceneForceNoMenu = false;
})

void MenuService::Awake() { ClaimInstance(Instance, this); }

void MenuService::HideHud(bool hide) {
    if (Instance) Instance->OnHideHUD.Invoke(hide);
}

bool MenuService::IsInMenu() {
    const bool inMenu = Instance && Instance->_inMenu;
    return inMenu || InstanceService::LoadingScene || InstanceService::IsMainMenu() || DialogueService::InDialogue ||
           CutsceneForceNoMenu;
}

bool MenuService::OpenPlayerMenuOnSpecificPage(int /*page*/) { return false; }

}  // namespace game
