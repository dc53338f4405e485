#pragma once
// NotificationData: one toast request, made by the item and achievement paths and shown by the
// notification service.
#include <string>

namespace game {

struct NotificationData {
    static constexpr const char* kItemReceived = "Notify.Item.Received";
    static constexpr const char* kAchievement = "Notify.Achievement";

    /// What the toast announces: kItemReceived or kAchievement.
    std::string action;
    /// A localisation key, or text already localised (see `localise`).
    std::string info;
    /// The item's picture name; carried with the request, the box does not show it.
    std::string sprite;
    /// Whether `info` is a key to look up.
    bool localise = true;

    bool IsAchievement() const { return action == kAchievement; }
};

}  // namespace game
