#pragma once
// MainService: the root service. When the services scene is created it loads the audio banks,
// writes the "[GAME SETUP] " line, sets the frame rate and the tween capacity and loads the story
// flags; when it starts it reads the languages, the settings and the save slot, applies the
// stored key bindings and sets up the characters and the item catalogue.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Fields.h"

namespace engine {
class TextAsset;
}

namespace game {

class FontService;
class LanguageService;
class SettingsService;

class MainService : public engine::Behaviour {
public:
    static engine::Ref<MainService> Instance;
    static constexpr int kFrameRate = 60;
    static constexpr int kTweenCapacity = 500;
    static constexpr int kSequenceCapacity = 312;

    game::SettingsService* SettingsService = nullptr;
    game::FontService* FontService = nullptr;
    engine::TextAsset* EnglishUI = nullptr;
    game::LanguageService* LanguageService = nullptr;

    static void Describe(engine::Fields<MainService>& f);

    void Awake() override;
    void Start() override;

    void Setup();
    void SetupInput();
};

}  // namespace game
