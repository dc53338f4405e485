/*
 * Starts the game in two steps that share the static Instance. Awake claims it and prepares what
 * needs no other service, while Start runs the loaders that depend on each other's results. The
 * order in Start matters: the input asset is published first, and the stored settings must be read
 * before SetupInput asks for the key bindings.
 */
#include "game/Utility/MainService.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/TypeRegistry.h"
#include "engine/tween/TweenManager.h"
#include "game/BoolsAndChecks/BoolService.h"
#include "game/Dialogue/CharactersService.h"
#include "game/Gameplay/PlayerSystems/Inventory/PlayerInventory.h"
#include "game/Fonts/FontService.h"
#include "game/InputSystemPlus/Services/InputService.h"
#include "game/Localization/LocalizationService.h"
#include "game/Saving/SaveService.h"
#include "game/Utility/LanguageService.h"
#include "game/Utility/ServiceSingleton.h"
#include "game/Utility/SettingsService.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(MainService)

engine::Ref<MainService> MainService::Instance;

void MainService::Describe(engine::Fields<MainService>& f) {
    f("SettingsService", &MainService::SettingsService);
    f("FontService", &MainService::FontService);
    f("EnglishUI", &MainService::EnglishUI);
    f("LanguageService", &MainService::LanguageService);
}

void MainService::Awake() {
    // A second copy stops here, so the banks are not loaded and the story flags not set up again.
    if (!ClaimInstance(Instance, this)) return;
    Setup();
}

void MainService::Setup() {
    auto& audio = engine::Engine::Current().Get<engine::AudioSystem>();
    for (const char* bank : {"Velt2_Master", "Velt2_Master.strings", "Velt2_Logo"}) audio.LoadBank(bank, true);
    engine::Log::Info("[GAME SETUP] " + engine::Application::productName() + " v" + engine::Application::version());
    engine::Application::setTargetFrameRate(kFrameRate);
    engine::Engine::Current().Get<engine::TweenManager>().SetCapacity(kTweenCapacity, kSequenceCapacity);
    BoolService::Setup();
}

void MainService::Start() {
    // Publishes the live asset that both SetupInput and SettingsService::SaveRebinds work on.
    // Without a player input the handle keeps its earlier value.
    if (const InputService* input = InputService::Instance.get(); input && input->PlayerInput)
        InputService::InputActionAsset = input->PlayerInput->actions;
    LocalizationService::LoadAvailableLanguages();
    SaveService::Setup();
    SetupInput();
    CharactersService::LoadCharacters();
    PlayerInventory::SetupInventory();
}

void MainService::SetupInput() {
    engine::InputActionAsset* asset = InputService::InputActionAsset.get();
    if (!asset) return;
    // Clearing first matters because bindings missing from the stored text would otherwise keep an
    // older override. With an empty text the authored bindings remain.
    asset->RemoveAllBindingOverrides();
    const std::string& rebinds = SettingsService::Instance().GetRebinds();
    if (!rebinds.empty()) asset->LoadBindingOverridesFromJson(rebinds);
}

}  // namespace game
