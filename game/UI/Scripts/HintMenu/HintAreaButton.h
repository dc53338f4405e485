#pragma once
// HintAreaButton: one hint card of the hint book. A locked card that may be unlocked now fills
// while the finger holds it and stays on it, and unlocks when full; let go (or slid off), the fill
// drains at one unit a second. The first held frame jumps the fill to at least 0.25, so a full
// unlock takes about 1.5 s with the default maximum of 1.75. Filling and draining run on real
// time: the game is paused while the book is open. An unlocked card shows its hint text and grows
// to fit it; a card whose key is "-1" is hidden.
#include <string>

#include "engine/core/Event.h"
#include "engine/data/Fields.h"
#include "game/Audio/AudioClipHandle.h"
#include "game/InputSystemPlus/UI/Buttons/BaseButton.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
}  // namespace engine

namespace game {

class InvestigateStarEffect;
class LocalizableTMPText;

class HintAreaButton : public BaseButton {
public:
    static constexpr const char* kHiddenKey = "-1";
    static constexpr const char* kWaitKey = "Hints.Wait";
    static constexpr float kLockedBoxHeight = 186.5f;
    static constexpr float kMinimumHeldFill = 0.25f;

    float _fillMax = 1.75f;
    engine::Image* fillImage = nullptr;
    engine::GameObject* lockCircle = nullptr;
    engine::GameObject* unlockCircle = nullptr;
    InvestigateStarEffect* starEffect = nullptr;
    LocalizableTMPText* hintText = nullptr;
    engine::RectTransform* hintBoxTransform = nullptr;
    std::string lockSprite;
    std::string lightbulbSprite;
    engine::Image* iconImage = nullptr;
    std::string _hintUnlock = "Hints.Unlock.Mobile";

    /// Raised with the card's row when the finger unlocks it.
    engine::Event<int> OnUnlock;

    static void Describe(engine::Fields<HintAreaButton>& f);

    /// Shows the card for `hintKey` ("-1": hides it and changes nothing else).
    void Setup(bool locked, bool unlockable, const std::string& hintKey);
    void Unlock(bool animate);
    void Lock();
    void SetUnlockable(bool on);

    bool IsUnlocked() const { return _unlocked; }
    bool IsUnlockable() const { return _unlockable; }
    float FillAmount() const { return _fillAmount; }
    /// The card's box height (its locked height when it has no box).
    float BoxHeight() const;

    void Update() override;
    void OnButtonDown() override;
    void OnButtonUp() override;

private:
    void ShowLockedText();
    void StopLoadingSound();

    bool _buttonDown = false;
    float _fillAmount = 0.0f;
    bool _unlocked = false;
    bool _unlockable = false;
    std::string _hintStringKey;
    AudioClipHandle clip;
};

}  // namespace game
