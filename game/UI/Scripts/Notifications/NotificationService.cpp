/*
 * Takes in toast requests on two paths: added items gather in a map that Update counts down, and
 * achievements go to a waiting list while a menu is open. Both paths end in StartNotification,
 * which lifts the live boxes, copies the template and tracks the new box until it reports its end.
 * The waiting list is emptied when a conversation ends, on a HUD request, or in a later Update
 * once no menu counts as open. OnEnable and OnDisable must add and remove the same listeners.
 */
#include "game/UI/Scripts/Notifications/NotificationService.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/SceneLoader.h"
#include "engine/data/TypeRegistry.h"
#include "game/Dialogue/DialogueService.h"
#include "game/Gameplay/PlayerSystems/Inventory/PlayerInventory.h"
#include "game/Localization/LocalizationService.h"
#include "game/UI/Scripts/MenuService.h"
#include "game/UI/Scripts/Notifications/NotificationBox.h"
#include "game/Utility/ServiceSingleton.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(NotificationService)

engine::Ref<NotificationService> NotificationService::Instance;

void NotificationService::Describe(engine::Fields<NotificationService>& f) {
    f("boxTemplate", &NotificationService::boxTemplate);
}

void NotificationService::Awake() { ClaimInstance(Instance, this); }

void NotificationService::OnEnable() {
    PlayerInventory::OnItemAdded.Add(this, &NotificationService::ItemAddedRefresh);
    DialogueService::OnEndedConversation.Add(this, &NotificationService::ShowPendingNotifications);
    // The menu service is remembered, so that OnDisable unsubscribes from the same object even if
    // MenuService::Instance has changed by then.
    _hudSource = MenuService::Instance;
    if (_hudSource) _hudSource->OnHideHUD.Add(this, &NotificationService::TryShowPendingNotifications);
}

void NotificationService::OnDisable() {
    PlayerInventory::OnItemAdded.Remove(this, &NotificationService::ItemAddedRefresh);
    DialogueService::OnEndedConversation.Remove(this, &NotificationService::ShowPendingNotifications);
    if (_hudSource) _hudSource->OnHideHUD.Remove(this, &NotificationService::TryShowPendingNotifications);
    _hudSource.reset();
}

// --- word toasts ---------------------------------------------------------------------------------

void NotificationService::ItemAddedRefresh(const std::string& itemName, int addCount) {
    auto entry = _addingItems.find(itemName);
    if (entry == _addingItems.end()) {
        _addingItems.emplace(itemName, AddItemContainer{itemName, addCount, kFirstAddWaitSeconds});
        return;
    }
    // A word that keeps arriving waits longer, so that its toast counts every copy.
    AddItemContainer& waiting = entry->second;
    waiting.count += addCount;
    // Taking the larger value means that a repeat never shortens the wait. A second copy 0.1 s
    // after the first finds 0.2 s left and raises it to 1.5 s; a third, 0.5 s later, raises 1.0 s
    // to 1.5 s again.
    waiting.timer = std::max(waiting.timer, kRepeatedAddWaitSeconds);
}

void NotificationService::Update() {
    // Runs before the item toasts, so words that fall due in the same frame appear below the
    // achievements that were waiting.
    ShowPendingOnceMenusClose();
    // The elapsed entries are copies already taken out of the map, so an item added during this
    // loop starts a fresh wait and does not disturb it.
    for (const AddItemContainer& elapsed : TakeElapsedItems(engine::Time::unscaledDeltaTime()))
        NotifyItemReceived(PlayerInventory::GetItem(elapsed.itemName), elapsed.count);
}

std::vector<NotificationService::AddItemContainer> NotificationService::TakeElapsedItems(float dt) {
    std::vector<AddItemContainer> elapsed;
    for (auto& [name, waiting] : _addingItems) {
        waiting.timer -= dt;
        if (waiting.timer <= 0.0f) elapsed.push_back(waiting);
    }
    // Erased in a second pass, because the loop above is still walking the map when it finds them.
    for (const AddItemContainer& done : elapsed) _addingItems.erase(done.itemName);
    return elapsed;
}

void NotificationService::NotifyItemReceived(const InventoryItem* item, int count) {
    if (!item || item->itemType != InventoryItem::ItemType::Word) return;
    NotificationData data{NotificationData::kItemReceived, item->nameKey, item->inventorySprite, true};
    if (count >= 2) {
        // With the count in front, info is finished text and no longer a key, so localise has to
        // go off with it or the box would look up the whole phrase.
        data.info = std::to_string(count) + "x " + LocalizationService::GetLocalisedText(item->nameKey).value_or("");
        data.localise = false;
    }
    ProcessNotificationRequest(data);
}

// --- achievement toasts and the waiting list -----------------------------------------------------

void NotificationService::NotifyAchievementUnlocked(const std::string& achievementKey) {
    ProcessNotificationRequest({NotificationData::kAchievement, achievementKey, "", true});
}

void NotificationService::ProcessNotificationRequest(const NotificationData& data) {
    // Only achievements wait for menus; a word toast starts at once even over an open one.
    if (data.IsAchievement() && MenuService::IsInMenu()) {
        _waitingNotifications.push_back(data);
        return;
    }
    StartNotification(data, false);
}

void NotificationService::ShowPendingNotifications() {
    // The list is emptied before the first toast starts, so a request that arrives meanwhile goes
    // into the new list and not into the one being walked.
    const std::vector<NotificationData> waiting = std::exchange(_waitingNotifications, {});
    // Chained toasts start in the same frame, so the earlier ones jump up a row instead of
    // gliding. Three waiting toasts end at y 150, 0 and -150, oldest on top.
    for (const NotificationData& data : waiting) StartNotification(data, true);
}

void NotificationService::TryShowPendingNotifications(bool /*hide*/) {
    if (!MenuService::IsInMenu()) {
        ShowPendingNotifications();
        return;
    }
    // A menu that has just been left still counts as open while it slides away, and no further
    // HUD request comes when it is gone: its waiting toasts come once nothing counts as open.
    _showWhenMenusClose = true;
}

void NotificationService::ShowPendingOnceMenusClose() {
    // The flag makes this act once per delayed HUD request. If the end of a conversation has
    // emptied the list by then, nothing is shown.
    if (!_showWhenMenusClose || MenuService::IsInMenu()) return;
    _showWhenMenusClose = false;
    ShowPendingNotifications();
}

// --- boxes on screen -----------------------------------------------------------------------------

void NotificationService::StartNotification(const NotificationData& data, bool chain) {
    // The new box is not in the list yet, so only the older ones are lifted.
    for (NotificationBox* box : ActiveNotifications()) box->MoveUp(chain);
    if (!boxTemplate) {
        engine::Log::Error("NotificationService: no box template; the toast \"" + data.info + "\" is not shown");
        return;
    }
    engine::GameObject* copy = engine::Instantiate(*boxTemplate, gameObject());
    NotificationBox* box = copy ? copy->GetComponent<NotificationBox>() : nullptr;
    if (!box) {
        engine::Log::Error("NotificationService: the box template holds no NotificationBox");
        if (copy) engine::GameObject::Destroy(copy);
        return;
    }
    box->Setup(data);
    _activeNotifications.emplace_back(box);
    // Listening after Setup is early enough, as the box holds for 4.5 s before it finishes.
    box->OnComplete.Add(this, &NotificationService::OnBoxComplete);
}

void NotificationService::OnBoxComplete(NotificationBox* box) {
    box->OnComplete.Remove(this, &NotificationService::OnBoxComplete);
    // References that have gone empty are swept out too, since a box destroyed before its Finish
    // does not report.
    std::erase_if(_activeNotifications, [box](const engine::Ref<NotificationBox>& active) {
        return !active || active.get() == box;
    });
}

std::vector<NotificationBox*> NotificationService::ActiveNotifications() const {
    std::vector<NotificationBox*> live;
    for (const engine::Ref<NotificationBox>& box : _activeNotifications)
        if (box) live.push_back(box.get());
    return live;
}

}  // namespace game
