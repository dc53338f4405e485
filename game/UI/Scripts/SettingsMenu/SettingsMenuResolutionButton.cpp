/*
 * Builds a filtered list of screen sizes on each enable and uses the row's position as an index
 * into it. A change stores the size at the new index and then rewrites the label. The row also
 * listens for language changes while enabled, because the label's font depends on the language
 * even though its text does not.
 */
#include "game/UI/Scripts/SettingsMenu/SettingsMenuResolutionButton.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/render/Display.h"
#include "game/Localization/LocalizableTMPText.h"
#include "game/Localization/LocalizationService.h"
#include "game/UI/Scripts/SettingsMenu/SettingsMenuArrowButton.h"
#include "game/UI/Scripts/SettingsMenu/SettingsSubMenu.h"
#include "game/Utility/SettingsService.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(SettingsMenuResolutionButton)

std::vector<glm::ivec2> SettingsMenuResolutionButton::WideResolutions(const std::vector<glm::ivec2>& offered) {
    std::vector<glm::ivec2> wide;
    for (const glm::ivec2& size : offered) {
        // The height test comes first to avoid dividing by zero. 1920 x 1080 gives about 1.78 and
        // is kept; 1280 x 1024 gives 1.25 and is dropped, as is a ratio of exactly 1.4.
        const bool isWide = size.y > 0 && static_cast<float>(size.x) / static_cast<float>(size.y) > kMinAspect;
        // A repeated size keeps its first place, so the order of the offered list survives.
        if (isWide && std::find(wide.begin(), wide.end(), size) == wide.end()) wide.push_back(size);
    }
    return wide;
}

void SettingsMenuResolutionButton::OnEnable() {
    SettingsMenuArrowListButton::OnEnable();
    resolutions = WideResolutions(engine::Display::supportedResolutions());
    if (!menu) return;
    // With nothing offered the row has no values; zero length keeps the arrows hidden.
    menu->Setup(static_cast<int>(resolutions.size()));
    // The stored size is matched exactly on width and height; there is no search for the nearest
    // one.
    const auto stored = std::find(resolutions.begin(), resolutions.end(), SettingsService::Instance().Resolution());
    if (stored != resolutions.end()) menu->SetXPosition(static_cast<int>(stored - resolutions.begin()));
    ShowValue();
    CheckArrows();
    // Has to come after CheckArrows so that hiding has the last word.
    if (resolutions.empty()) HideArrows();
    LocalizationService::OnChangeLanguage.Remove(this, &SettingsMenuResolutionButton::ShowValue);
    LocalizationService::OnChangeLanguage.Add(this, &SettingsMenuResolutionButton::ShowValue);
}

void SettingsMenuResolutionButton::OnDisable() {
    SettingsMenuArrowListButton::OnDisable();
    LocalizationService::OnChangeLanguage.Remove(this, &SettingsMenuResolutionButton::ShowValue);
}

void SettingsMenuResolutionButton::HideArrows() {
    if (leftArrow) leftArrow->gameObject()->SetActive(false);
    if (rightArrow) rightArrow->gameObject()->SetActive(false);
}

void SettingsMenuResolutionButton::ChangeValue(int change) {
    // Leaves before the base call, so an empty row neither moves nor clicks, and the lookup below
    // never indexes an empty list.
    if (resolutions.empty()) return;
    SettingsMenuArrowListButton::ChangeValue(change);
    // The position is clamped to the length given in OnEnable, which is this list's size, so the
    // two must be changed together.
    const glm::ivec2 chosen = resolutions[static_cast<std::size_t>(Position())];
    SettingsService::Instance().SetResolution(chosen.x, chosen.y);
    ShowValue();
}

// The value is a size, not a key: the scene marks the label as not localised, and the row gives
// it the font of the language and of the dyslexic-font setting itself.
void SettingsMenuResolutionButton::ShowValue() {
    if (!valueText) return;
    // A negative position would become a huge unsigned number, so the single comparison below
    // covers both ends.
    const auto index = static_cast<std::size_t>(Position());
    valueText->setKey(index < resolutions.size()
                          ? std::to_string(resolutions[index].x) + " x " + std::to_string(resolutions[index].y)
                          : std::string());
    if (engine::RichText* label = valueText->GetText())
        label->setFont(LocalizationService::GetLocalFont(valueText->fontType).name());
}

}  // namespace game
