/*
 * Brings up the game's services scene with settings owned by the fixture, and lets tests enter
 * areas, send input and read what the menus did. The constructor must finish first: Service and
 * PauseMenu dereference the MenuService that the loaded scene provides. HUD requests collect in
 * `hud` from the end of the constructor on, and EnterArea empties it.
 */
#include "tests/support/ServicesFixture.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/DeviceEvents.h"
#include "engine/core/GameObject.h"
#include "engine/data/ResourceDatabase.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/BoolsAndChecks/BoolService.h"
#include "game/InputSystemPlus/Services/InputService.h"
#include "game/InstanceAreas/InstanceService.h"
#include "game/Saving/SaveService.h"
#include "game/UI/Scripts/MainMenu/PauseBGFade.h"
#include "game/Utility/TimeService.h"
#include "tests/support/ScreenPoint.h"

namespace menusvc {

ServicesFixture::ServicesFixture() : EngineFixture(CASEBOOK_SOURCE_CONTENT) {
    // Installed before the first scene loads, so code that starts there can already find these
    // settings.
    game::SettingsService::_instance = &settings_;
    LoadScene("Boot", R"({"objects": [{"name": "PlatformLoader", "components": [
        {"type": "PlatformLoader", "fields": {"platforms": ["AndroidPlatform"]}}]}]})");
    game::BoolService::Setup();
    game::SaveService::Setup();
    engine::SceneManager::LoadSceneAsync("Scene_Services2", engine::LoadSceneMode::Additive);
    Step(2);
    Service().OnHideHUD.Add([this](bool hide) { hud.push_back(hide); });
}

// The pause is static state that outlives the fixture, so a test that ends paused would otherwise
// pass it on to the next.
ServicesFixture::~ServicesFixture() { game::TimeService::SetPause(false); }

bool ServicesFixture::EnterArea(const std::string& area) {
    game::InstanceService::ChangeInstance(engine::Resources::Load<game::InstanceArea>(area), glm::vec3(0.0f), -1,
                                          false, std::nullopt, false);
    // Gives up after 60 * 15 = 900 frames; the result then is false because the loading flag is
    // still set.
    for (int frame = 0; frame < 60 * 15 && game::InstanceService::LoadingScene; ++frame) Step();
    Step();
    // Drops the requests raised during the change of area, so the test sees only its own.
    hud.clear();
    return !game::InstanceService::LoadingScene;
}

void ServicesFixture::PressKey(const std::string& name) {
    engine().devices().Push({engine::DeviceEventKind::KeyDown, 0, 0, name, 0});
    Step();
    engine().devices().Push({engine::DeviceEventKind::KeyUp, 0, 0, name, 0});
    Step();
}

void ServicesFixture::Tap(const std::string& name) {
    // The object and its RectTransform must exist, since both lookups are dereferenced.
    const glm::vec2 middle = testsupport::CentreOnScreen(*engine::GameObject::Find(name)->GetComponent<engine::RectTransform>());
    engine().devices().Push({engine::DeviceEventKind::PointerDown, middle.x, middle.y, {}, 0});
    Step();
    engine().devices().Push({engine::DeviceEventKind::PointerUp, middle.x, middle.y, {}, 0});
    Step();
}

void ServicesFixture::StepSeconds(double seconds) { engine().StepSeconds(seconds); }

bool ServicesFixture::PauseMenuShows() { return PauseMenu().baseObject->activeInHierarchy(); }

// Reads the background's own flag, so an inactive parent does not change the answer, whereas
// PauseMenuShows takes parents into account.
bool ServicesFixture::BackgroundShows() { return Service().bgFade->gameObject()->activeSelf(); }

float ServicesFixture::BackgroundAlpha() { return Service().bgFade->canvasGroup->alpha(); }

std::string ServicesFixture::CurrentMap() { return game::InputService::CurrentActionMapName(); }

std::vector<std::string> ServicesFixture::HeardEvents() {
    std::vector<std::string> events;
    for (const engine::HeardVoice& voice : engine().Get<engine::AudioSystem>().Recording()->Heard())
        events.push_back(voice.event);
    return events;
}

game::MenuInput* ServicesFixture::StandInMenu(const std::string& name) {
    engine::GameObject* object = engine::GameObject::Create(name);
    auto* menu = object->AddComponent<game::MenuInput>();
    // The menu is its own root, so switching baseObject on or off switches the menu component's
    // object too.
    menu->baseObject = object;
    object->SetActive(false);
    return menu;
}

}  // namespace menusvc
