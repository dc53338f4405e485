/*
 * Looks the follower up by object name when the step runs, then changes the InteractObject found
 * on or below it.
 */
#include "game/Triggers/Sequences/CustomCommands/ChangeFreddyConvoCommand.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "game/Interaction/InteractObject.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(ChangeFreddyConvoCommand)

void ChangeFreddyConvoCommand::Execute() {
    const engine::GameObject* follower = engine::GameObject::Find(kFollowerName);
    InteractObject* talk = follower ? follower->GetComponentInChildren<InteractObject>() : nullptr;
    // Without a conversation an empty name is passed; without a follower nothing happens.
    if (talk) talk->SetConversation(conversation ? conversation->assetName() : std::string());
}

}  // namespace game
