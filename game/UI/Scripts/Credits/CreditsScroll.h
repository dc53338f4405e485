#pragma once
// CreditsScroll: the rolling credits, from the main menu and at the end of the game. The text
// rises on real time at _scrollSpeed units per second; holding down (or a button) runs it 7 times
// as fast, both together 13 times, holding up runs it backward at 5 times the speed. While any
// credits show, neither the pause menu nor the journal opens.
//
// From the main menu, back, Start or the close button return to the main menu. At the end of
// the game, once the roll reaches its bottom, the after-credits flag is set and the area changes
// to endArea, exactly once.
#include "engine/data/Fields.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/InputSystemPlus/UI/Menus/MenuInput.h"

namespace game {

class InstanceArea;

class CreditsScroll : public MenuInput {
public:
    static constexpr const char* kAfterCreditsFlag = "b_velt2_act4_after_credits";
    /// The scroll view's normalised position at which the roll counts as ended.
    static constexpr float kEndPosition = 0.016f;

    engine::RectTransform* content = nullptr;
    BaseButton* closeButton = nullptr;
    MenuInput* menu = nullptr;
    bool isMainMenu = true;
    int _scrollSpeed = 140;
    InstanceArea* endArea = nullptr;
    engine::ScrollRect* scrollRect = nullptr;

    static void Describe(engine::Fields<CreditsScroll>& f);

    void OnEnable() override;
    void OnDisable() override;
    void StartDown() override;
    void DeclineDown() override;
    void Update() override;

    bool IsChangingScene() const { return _changingScene; }

private:
    void Scroll();
    void CheckForEnd();
    void CloseMenu();
    void ClosePressed(BaseButton*) { CloseMenu(); }

    bool _changingScene = false;
};

}  // namespace game
