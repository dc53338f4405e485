#pragma once
// GetItemMenu: the item-received popup. TurnOn plays the 3 s show sequence (the panel rises,
// the item pops in with a star burst, the detective slides in, the take prompt drops), during
// which input is ignored; then accept or a tap closes it with the 0.5 s hide sequence. Items
// gained while a scripted sequence runs wait in a first-in, first-out queue: the next one shows
// when this popup finishes hiding, or when a conversation ends with no menu open, and the game
// stays in the in-menu state from the first popup to the last. Everything runs on real time.
#include <deque>

#include <glm/glm.hpp>

#include "engine/data/Fields.h"
#include "engine/tween/Sequence.h"
#include "game/Audio/AudioClipHandle.h"
#include "game/InputSystemPlus/UI/Menus/MenuInput.h"
#include "game/UI/Scripts/PlayerMenu/GetItem/NotificationRequest.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class RichText;
}  // namespace engine

namespace game {

class InvestigateStarEffect;
class InventoryItem;
class LocalizableTMPText;

class GetItemMenu : public MenuInput {
public:
    engine::CanvasGroup* canvasGroup = nullptr;
    engine::RectTransform* rectTransform = nullptr;  // the panel, moved vertically
    LocalizableTMPText* textLabel1 = nullptr;
    LocalizableTMPText* textLabel2 = nullptr;
    engine::Image* itemImage = nullptr;
    engine::RichText* textItemName = nullptr;
    InvestigateStarEffect* stars = nullptr;
    engine::RectTransform* detectiveImage = nullptr;
    engine::RectTransform* spinStar = nullptr;
    engine::RectTransform* takeBox = nullptr;
    engine::CanvasGroup* belowStuffGroup = nullptr;
    engine::GameObject* normalBelow = nullptr;
    glm::vec2 startPos{0.0f, -1100.0f};
    float endPosY = 45.0f;

    static void Describe(engine::Fields<GetItemMenu>& f);

    /// Shows the item's picture and its localised name.
    void SetItem(const InventoryItem* newItem);
    void TurnOn() override;
    void TurnOff() override;
    void AddPendingNotification(const InventoryItem* item);
    /// With popups waiting and no menu open: enters the in-menu state and shows the first.
    void TryShowPendingNotifications();
    void StartPendingNotification();
    void CloseMenu();
    std::size_t PendingNotificationCount() const { return _pendingNotifications.size(); }

    void AcceptDown() override;
    void Mouse0Down() override;
    void Update() override;
    void OnDisable() override;

private:
    void PrepareShow();
    void FinishTurningOff();

    std::deque<NotificationRequest> _pendingNotifications;
    engine::Sequence _turnSequence;
    AudioClipHandle loopSound;
};

}  // namespace game
