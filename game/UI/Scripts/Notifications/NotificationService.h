#pragma once
// NotificationService: queues, coalesces and stacks the toasts. Word toasts wait for the item to
// stop arriving: a word added once toasts 0.3 s later, one added again while it waits toasts at
// least 1.5 s after that with its count ("3x " and the name). Only clue words toast; other items
// have their popup. An achievement unlocked while a menu is open waits until a conversation ends,
// or until the HUD is shown or hidden and no menu is open any more (a menu still sliding away
// counts as open); the waiting ones then come together. Every new
// toast lifts those already on screen one row. The waiting timers run on real time, so words
// given while the game is paused still toast. The toast boxes are copies of `boxTemplate`,
// children of the service's own object (which must lie in a canvas).
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"
#include "engine/data/Fields.h"
#include "game/UI/Scripts/Notifications/NotificationData.h"

namespace engine {
class Template;
}

namespace game {

class InventoryItem;
class MenuService;
class NotificationBox;

class NotificationService : public engine::Behaviour {
public:
    static constexpr float kFirstAddWaitSeconds = 0.3f;
    static constexpr float kRepeatedAddWaitSeconds = 1.5f;

    struct AddItemContainer {
        std::string itemName;
        int count = 0;
        float timer = 0.0f;
    };

    static engine::Ref<NotificationService> Instance;

    const engine::Template* boxTemplate = nullptr;

    static void Describe(engine::Fields<NotificationService>& f);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void NotifyAchievementUnlocked(const std::string& achievementKey);
    /// A word toast of `item` (with its count when above 1); any other item, or none, is ignored.
    void NotifyItemReceived(const InventoryItem* item, int count);
    void ItemAddedRefresh(const std::string& itemName, int addCount);
    void ShowPendingNotifications();
    void TryShowPendingNotifications(bool hide);

    /// The toasts on screen, oldest first.
    std::vector<NotificationBox*> ActiveNotifications() const;

private:
    void ProcessNotificationRequest(const NotificationData& data);
    void StartNotification(const NotificationData& data, bool chain);
    void ShowPendingOnceMenusClose();
    void OnBoxComplete(NotificationBox* box);
    /// Counts the coalescing timers down and returns the entries that ran out, in order.
    std::vector<AddItemContainer> TakeElapsedItems(float dt);

    std::vector<NotificationData> _waitingNotifications;
    std::vector<engine::Ref<NotificationBox>> _activeNotifications;
    engine::OrderedMap<std::string, AddItemContainer> _addingItems;
    engine::Ref<MenuService> _hudSource;
    bool _showWhenMenusClose = false;
};

}  // namespace game
