#pragma once
// SettingsMenuResolutionButton: the arrow row that picks the screen's resolution among those the
// screen offers that are wider than 1.4 : 1 (width and height only, each once, in the screen's
// order); its value text reads "1920 x 1080". It starts on the stored resolution, or stays where
// it was when that one is not offered. A screen that offers none leaves the row inert: it shows
// no value, its arrows hide and left or right change nothing.
#include <vector>

#include <glm/vec2.hpp>

#include "game/UI/Scripts/SettingsMenu/SettingsMenuArrowListButton.h"

namespace game {

class SettingsMenuResolutionButton : public SettingsMenuArrowListButton {
public:
    static constexpr float kMinAspect = 1.4f;

    std::vector<glm::ivec2> resolutions;

    static void Describe(engine::Fields<SettingsMenuResolutionButton>& f) { f.Inherit<SettingsMenuArrowListButton>(); }

    void OnEnable() override;
    void OnDisable() override;
    void ChangeValue(int change) override;

    /// The offered sizes reduced as the row offers them.
    static std::vector<glm::ivec2> WideResolutions(const std::vector<glm::ivec2>& offered);

private:
    void ShowValue();
    void HideArrows();
};

}  // namespace game
