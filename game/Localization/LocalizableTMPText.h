#pragma once
// LocalizableTMPText: the label component every screen uses for a keyed text. It shows the
// localised text of its key in the font of its role and localises again whenever the language
// or the dyslexic-font setting changes (OnChangeLanguage) and when the input service reports a
// change of control scheme (OnControlsChanged: the key prompts in the text). The subscriptions
// start at its first Start and follow enable and disable from then on.
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/Fields.h"
#include "engine/ui/RichText.h"
#include "game/Fonts/FontType.h"

namespace game {

class InputService;

class LocalizableTMPText : public engine::Behaviour {
public:
    FontType fontType = FontType::Title;
    /// The key itself is shown, and the font left alone.
    bool ignoreLocalisation = false;
    /// Raised after every localisation.
    engine::Event<> OnLocalizedText;

    const std::string& Key() const { return _key; }
    /// Stores the key and localises at once.
    void setKey(std::string key);
    engine::Color color();
    void setColor(const engine::Color& color);
    /// The label on the same object, or none.
    engine::RichText* GetText();

    virtual void LocaliseText();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    static void Describe(engine::Fields<LocalizableTMPText>& f);

private:
    void Subscribe();
    void Unsubscribe();

    engine::RichText* _text = nullptr;
    engine::Ref<InputService> _controlsSource;
    std::string _key;
    bool _firstKeybindInit = true;
};

}  // namespace game
