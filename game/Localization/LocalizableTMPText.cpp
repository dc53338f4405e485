#include "game/Localization/LocalizableTMPText.h"

#include "engine/data/TypeRegistry.h"
#include "game/Localization/LocalizationService.h"
#include "game/InputSystemPlus/Services/InputService.h"

namespace game {

void LocalizableTMPText::setKey(std::string key) {
    _key = std::move(key);
    LocaliseText();
}

engine::Color LocalizableTMPText::color() {
    engine::RichText* label = GetText();
    return label ? label->color() : engine::Color::White();
}

void LocalizableTMPText::setColor(const engine::Color& color) {
    if (engine::RichText* label = GetText()) label->setColor(color);
}

engine::RichText* LocalizableTMPText::GetText() {
    if (!_text) _text = GetComponent<engine::RichText>();
    return _text;
}

void LocalizableTMPText::LocaliseText() {
    engine::RichText* label = GetText();
    if (!label) return;
    if (ignoreLocalisation) {
        label->setText(_key);
    } else {
        label->setFont(LocalizationService::GetLocalFont(fontType).name());
        // A missing key shows an empty label.
        label->setText(LocalizationService::GetLocalisedText(_key).value_or(std::string()));
    }
    // Our label draws its inline sprites itself under its own mask, so there is no separate
    // sprite mesh whose masking would need handing over after the text changed.
    OnLocalizedText.Invoke();
}

void LocalizableTMPText::Start() {
    GetText();
    Subscribe();
    LocaliseText();
    _firstKeybindInit = false;
}

void LocalizableTMPText::OnEnable() {
    if (_firstKeybindInit) return;
    Subscribe();
    LocaliseText();
}

void LocalizableTMPText::OnDisable() { Unsubscribe(); }

// The input service heard is kept, so that the label leaves the same one it joined.
void LocalizableTMPText::Subscribe() {
    LocalizationService::OnChangeLanguage.Add(this, &LocalizableTMPText::LocaliseText);
    _controlsSource = InputService::Instance;
    if (_controlsSource) _controlsSource->OnControlsChanged.Add(this, &LocalizableTMPText::LocaliseText);
}

void LocalizableTMPText::Unsubscribe() {
    LocalizationService::OnChangeLanguage.Remove(this, &LocalizableTMPText::LocaliseText);
    if (_controlsSource) _controlsSource->OnControlsChanged.Remove(this, &LocalizableTMPText::LocaliseText);
    _controlsSource.reset();
}

void LocalizableTMPText::Describe(engine::Fields<LocalizableTMPText>& f) {
    f("fontType", &LocalizableTMPText::fontType);
    f("_key", &LocalizableTMPText::_key);
    f("ignoreLocalisation", &LocalizableTMPText::ignoreLocalisation);
}

CASEBOOK_REGISTER_COMPONENT(LocalizableTMPText)

}  // namespace game
