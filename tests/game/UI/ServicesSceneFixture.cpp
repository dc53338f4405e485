/*
 * Starts the services scene, adds a test canvas beside it on request, and turns object paths into
 * taps at screen points and sound keys into counts of started events.
 */
#include "tests/game/UI/ServicesSceneFixture.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/SceneManager.h"
#include "engine/data/ResourceDatabase.h"
#include "game/Audio/AudioClipSO.h"
#include "tests/support/ScreenPoint.h"

namespace uiwidgets {

ServicesSceneFixture::ServicesSceneFixture() {
    engine::SceneManager::LoadSceneAsync("Scene_Services2");
    Step(2);
    SwitchMap("UI");
}

void ServicesSceneFixture::LoadWidgets(menutest::Json children) {
    const menutest::Json scene = {{"objects", menutest::Json::array({menutest::Canvas(std::move(children))})}};
    // Additive keeps the services loaded, since the widgets need them; a frame then passes before
    // a test touches the new objects.
    LoadScene("Widgets", scene.dump(), engine::LoadSceneMode::Additive);
    Step();
}

glm::vec2 ServicesSceneFixture::MiddleOf(const std::string& path) {
    return testsupport::CentreOnScreen(*At<engine::RectTransform>(path));
}

void ServicesSceneFixture::TapOn(const std::string& path) {
    const glm::vec2 middle = MiddleOf(path);
    Tap(middle.x, middle.y);
}

int ServicesSceneFixture::TimesHeard(const std::string& key) {
    const auto* clip = engine::Resources::Load<game::AudioClipSO>(key);
    // An unknown key gives -1, which sets it apart from a known sound not started yet, 0.
    if (!clip) return -1;
    const std::vector<std::string> started = engine().Get<engine::AudioSystem>().StartedPaths();
    return static_cast<int>(std::count(started.begin(), started.end(), clip->EventReference));
}

}  // namespace uiwidgets
