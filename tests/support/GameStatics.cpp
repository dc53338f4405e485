#include "tests/support/GameStatics.h"

#include "game/Audio/AudioService.h"
#include "game/Dialogue/DialogueService.h"
#include "game/Gameplay/Units/NPCUnit.h"
#include "game/Gameplay/Units/PushableUnit.h"
#include "game/InstanceAreas/InstanceService.h"
#include "game/Interaction/DoorObject.h"
#include "game/Interaction/InteractObject.h"
#include "game/Saving/SaveHooks.h"
#include "game/Saving/SaveService.h"
#include "game/Triggers/OnEnterTriggers/OnEnterTrigger.h"
#include "game/Triggers/Sequences/SequenceTrigger.h"
#include "game/Triggers/Sequences/TriggerService.h"
#include "game/UI/Scripts/MenuService.h"

namespace areatest {

void ResetGameStatics() {
    using game::InstanceService;
    InstanceService::CurrentInstance.reset();
    InstanceService::InstanceSaves.clear();
    InstanceService::Instances.reset();
    InstanceService::hasInstanceSave = false;
    InstanceService::_needsSetup = true;
    InstanceService::LoadingScene = false;
    InstanceService::InstantLoad = false;
    InstanceService::_delayFadeDown = false;
    InstanceService::SceneLoadTime = 0.0f;
    InstanceService::PlayerSavePosition = glm::vec3(0.0f);

    using game::TriggerService;
    TriggerService::InCutscene = false;
    TriggerService::Triggers.reset();
    TriggerService::_currentTrigger.reset();
    TriggerService::OnTriggerEnded.Clear();
    TriggerService::OnTriggerStarted.Clear();
    game::SequenceTrigger::OpenMenu = -1;

    game::MenuService::PauseMenuUsable = true;
    game::MenuService::CutsceneForceNoMenu = false;
    game::InteractObject::DisabledInteraction = false;
    game::InteractObject::OnDisableInteraction.Clear();
    game::InteractObject::OnEnableInteraction.Clear();
    game::DoorObject::EnterNewAreaDirection = game::MovingUnit::FacingDirection::None;
    game::DoorObject::savables.Clear();
    game::OnEnterTrigger::savables.Clear();
    game::NPCUnit::savableNPCs.Clear();
    game::PushableUnit::pushableObjs.Clear();
    game::DialogueService::InDialogue = false;
    game::AudioService::_musicBegun = false;

    game::SaveService::Reset();
    game::SaveHooks::Reset();
}

}  // namespace areatest
