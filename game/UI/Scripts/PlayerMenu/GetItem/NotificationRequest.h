#pragma once

namespace game {

class InventoryItem;

/// One item popup held back until the popup before it closes or a conversation ends.
struct NotificationRequest {
    const InventoryItem* Item = nullptr;
};

}  // namespace game
