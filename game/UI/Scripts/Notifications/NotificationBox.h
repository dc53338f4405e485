#pragma once
// NotificationBox: one toast on screen. Setup writes its text (a word: the name in the toast
// font, then "added"; an achievement: its name and "unlocked", on a green box), plays the ticker
// sound and slides it in from the left edge on real time, holds it 4.5 s and slides it out again;
// then it raises OnComplete and destroys itself, 5.3 s after its set-up. MoveUp lifts it one row
// (150 units) to make room for a newer toast, on game time; a lift still running is finished
// first. Disabling the box stops both motions where they stand.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/data/Fields.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "game/UI/Scripts/Notifications/NotificationData.h"

namespace engine {
class RectTransform;
}

namespace game {

class LocalizableTMPText;

class NotificationBox : public engine::Behaviour {
public:
    static constexpr float kHiddenX = -550.0f;
    static constexpr float kShownX = -90.0f;
    static constexpr float kStartY = -150.0f;
    static constexpr float kRowHeight = 150.0f;
    static constexpr float kSlideSeconds = 0.4f;
    static constexpr float kHoldSeconds = 4.5f;
    static constexpr float kMoveUpSeconds = 0.4f;
    static constexpr const char* kToastFont = "MochiyPopOne-Regular SDF";

    engine::RectTransform* rectTransform = nullptr;
    /// Must ignore localisation, so that it shows the text it is given as it stands.
    LocalizableTMPText* infoText = nullptr;
    engine::Event<NotificationBox*> OnComplete;

    static void Describe(engine::Fields<NotificationBox>& f);

    void OnDisable() override;

    void Setup(const NotificationData& data);
    void MoveUp(bool instant);

private:
    /// The text the toast shows for `data`.
    static std::string TextFor(const NotificationData& data);
    void ShowAchievementColour() const;
    void SlideInAndOut();
    void Finish();

    engine::Sequence _showSequence;
    engine::Tween _moveUpSequence;
};

}  // namespace game
