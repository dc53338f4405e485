/*
 * Reaching the step and skipping it both end in FinishEarly, which does the transfer. Its test of
 * _finishedEarlyOnce keeps the second of the two from moving the item again.
 */
#include "game/Triggers/Sequences/Commands/AddRemoveItemCommand.h"

#include "engine/data/TypeRegistry.h"
#include "game/Gameplay/PlayerSystems/Inventory/PlayerInventory.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(AddRemoveItemCommand)

void AddRemoveItemCommand::Describe(engine::Fields<AddRemoveItemCommand>& f) {
    f("item", &AddRemoveItemCommand::item);
    f("remove", &AddRemoveItemCommand::remove);
    f("amount", &AddRemoveItemCommand::amount);
    f("showNotificationNow", &AddRemoveItemCommand::showNotificationNow);
    f("dontShow", &AddRemoveItemCommand::dontShow);
}

engine::Sequence AddRemoveItemCommand::Execute() {
    engine::Sequence step = SequenceCommand::Execute();
    step.SetUnscaled().AppendCallback([this] { FinishEarly(); });
    return step;
}

void AddRemoveItemCommand::FinishEarly() {
    if (_finishedEarlyOnce) return;
    // The notification flags matter only when giving. showNotificationNow is passed inverted, so
    // true arrives as false in the third argument.
    if (remove)
        PlayerInventory::TryRemoveItem(item, amount);
    else
        PlayerInventory::AddItem(item, amount, !showNotificationNow, dontShow);
    SequenceCommand::FinishEarly();
}

}  // namespace game
