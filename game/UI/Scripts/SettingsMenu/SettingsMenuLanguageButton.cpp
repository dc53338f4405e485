/*
 * Keeps the row's position as an index into the list of available languages, which each method
 * reads afresh instead of caching. Enabling sizes the sub-menu and places it on the current
 * language; a change applies the language at the new index and then relabels the row.
 */
#include "game/UI/Scripts/SettingsMenu/SettingsMenuLanguageButton.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "game/Localization/LocalizableTMPText.h"
#include "game/Localization/LocalizationService.h"
#include "game/UI/Scripts/SettingsMenu/SettingsSubMenu.h"
#include "game/Utility/SettingsService.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(SettingsMenuLanguageButton)

void SettingsMenuLanguageButton::OnEnable() {
    SettingsMenuArrowListButton::OnEnable();
    const std::vector<std::string>& languages = LocalizationService::AvailableLanguages;
    if (languages.size() < 2) {
        gameObject()->SetActive(false);
        return;
    }
    if (!menu) return;
    // Replaces the two values a list row gets on enable, so it has to follow the base call.
    menu->Setup(static_cast<int>(languages.size()));
    const auto current = std::find(languages.begin(), languages.end(), SettingsService::Instance().CurrentLanguage);
    // With three languages and the second one current, the distance from the start is 1.
    menu->SetXPosition(static_cast<int>(current - languages.begin()));
    ShowValue();
    CheckArrows();
}

void SettingsMenuLanguageButton::ChangeValue(int change) {
    SettingsMenuArrowListButton::ChangeValue(change);
    const std::vector<std::string>& languages = LocalizationService::AvailableLanguages;
    // Read after the base call, which has already moved the position.
    const auto index = static_cast<std::size_t>(Position());
    if (index < languages.size()) SettingsService::Instance().ChangeLanguage(languages[index]);
    ShowValue();
}

void SettingsMenuLanguageButton::ShowValue() {
    const std::vector<std::string>& languages = LocalizationService::AvailableLanguages;
    const auto index = static_cast<std::size_t>(Position());
    if (valueText && index < languages.size()) valueText->setKey(languages[index]);
}

}  // namespace game
