/*
 * Collects the state of the live savable objects from their four static registries into one
 * InstanceSave, and later walks each saved list back into the registry it came from.
 */
#include "game/InstanceAreas/InstanceSnapshot.h"

#include <string>

#include "game/Gameplay/Units/NPCUnit.h"
#include "game/Gameplay/Units/PushableUnit.h"
#include "game/Interaction/DoorObject.h"
#include "game/Triggers/OnEnterTriggers/OnEnterTrigger.h"
#include "game/Utility/DebugService.h"

namespace game {
namespace {

template <class Data>
void RestoreAll(const SavableRegistry<Data>& registry, const engine::OrderedMap<std::string, Data>& records, const char* what) {
    // The records drive the loop, not the live objects, so the scene's objects must have
    // registered before a restore. A record for a door that has not registered yet is only logged,
    // and that door keeps its own state.
    for (const auto& [name, record] : records) {
        if (ISavable<Data>* savable = registry.Find(name)) savable->Load(record);
        else DebugService::Log(std::string("could not find ") + what + ": " + name + " to load save data.");
    }
}

}  // namespace

InstanceSave InstanceSnapshot::Take() {
    InstanceSave save;
    save.onEnterSaves = OnEnterTrigger::savables.SaveAll();
    save.npcSaves = NPCUnit::savableNPCs.SaveAll();
    save.doorSaves = DoorObject::savables.SaveAll();
    save.pushObjSaves = PushableUnit::pushableObjs.SaveAll();
    return save;
}

void InstanceSnapshot::Restore(const InstanceSave& save) {
    RestoreAll(OnEnterTrigger::savables, save.onEnterSaves, "on enter trigger");
    RestoreAll(NPCUnit::savableNPCs, save.npcSaves, "npc");
    RestoreAll(DoorObject::savables, save.doorSaves, "door");
    RestoreAll(PushableUnit::pushableObjs, save.pushObjSaves, "push obj");
}

}  // namespace game
