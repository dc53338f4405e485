#pragma once
// AddRemoveItemCommand: gives or takes an item as one step of a sequence. The item changes hands
// once per Execute, whether the sequence reaches the step or is skipped first.
#include "engine/data/Fields.h"
#include "game/Triggers/Sequences/SequenceCommand.h"

namespace game {

class InventoryItem;

class AddRemoveItemCommand : public SequenceCommand {
public:
    InventoryItem* item = nullptr;
    bool remove = false;               // take the item instead of giving it
    int amount = 1;
    bool showNotificationNow = false;  // open the popup at once (else a new item queues it)
    bool dontShow = false;             // no queued popup and no OnItemAdded

    static void Describe(engine::Fields<AddRemoveItemCommand>& f);

    engine::Sequence Execute() override;
    void FinishEarly() override;
};

}  // namespace game
