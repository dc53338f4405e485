#pragma once
// EndStatsMenu: the end screen after the finale. When it opens, the three suspect profiles are
// revealed one after another (each one's cover fades away while its card rises), then a prompt
// fades in and the screen takes input: the continue button, Accept or any tap closes it. Closing
// marks the game finished in the settings, writes them, waits for the write (whatever its
// outcome), hides the profiles and the prompt again and changes to the credits area. Closing is
// one-way and happens once.
//
// While it shows, `On` is set: the menu service counts the end screen as an open menu, and
// neither the pause menu nor the journal opens. All of its animation runs on unscaled time.
#include "engine/data/Fields.h"
#include "engine/tween/Sequence.h"
#include "game/InputSystemPlus/Base/UIInput.h"

namespace engine {
class CanvasGroup;
class RectTransform;
class RichText;
}  // namespace engine

namespace game {

class BaseButton;
class InstanceArea;

class EndStatsMenu : public UIInput {
public:
    /// The end screen shows.
    static bool On;
    static constexpr float kProfileY = 170.0f;

    InstanceArea* creditsArea = nullptr;
    engine::RichText* manfredText = nullptr;
    engine::RichText* sophieText = nullptr;
    engine::RichText* borisText = nullptr;
    BaseButton* continueButton = nullptr;
    engine::RectTransform* manfredProfile = nullptr;
    engine::RectTransform* sophieProfile = nullptr;
    engine::RectTransform* borisProfile = nullptr;
    engine::CanvasGroup* manfredGroup = nullptr;
    engine::CanvasGroup* sophieGroup = nullptr;
    engine::CanvasGroup* borisGroup = nullptr;
    engine::CanvasGroup* promptGroup = nullptr;

    static void Describe(engine::Fields<EndStatsMenu>& f);

    void OnEnable() override;
    void OnDisable() override;
    void AcceptDown() override;
    void Mouse0Down() override;

    void CloseMenu();
    bool IsClosing() const { return _closing; }

private:
    void Reveal();
    void AppendReveal(engine::CanvasGroup* cover, engine::RectTransform* profile);
    void TakeInput();
    void OnContinuePressed(BaseButton* button);
    void AfterSettingsWritten();
    void GoToCredits();

    engine::Sequence _sequence;
    bool _closing = false;
};

}  // namespace game
