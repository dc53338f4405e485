/*
 * Drives the engine for the input tests: it registers the recording listeners so that scenes can
 * name them, loads scenes behind the services object, and turns taps and keys into device events.
 * Listeners and tests share one static journal. Tap and PressKey run a frame after each half,
 * while Key only queues its event and leaves the stepping to the caller.
 */
#include "tests/game/InputSystemPlus/InputFixture.h"

#include "engine/data/TypeRegistry.h"

namespace inputplus {

std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

}  // namespace inputplus

using inputplus::RecordingGameplay;
using inputplus::RecordingHybrid;
using inputplus::RecordingUI;
CASEBOOK_REGISTER_COMPONENT(RecordingGameplay)
CASEBOOK_REGISTER_COMPONENT(RecordingUI)
CASEBOOK_REGISTER_COMPONENT(RecordingHybrid)

namespace inputplus {

InputFixture::InputFixture() : testsupport::EngineFixture(CASEBOOK_SOURCE_CONTENT) {
    // The journal outlives each fixture, so lines from an earlier test must go first.
    Journal().clear();
    // The handler captures this fixture in a static event, so the destructor must remove it by id.
    mapChangedId_ = game::InputService::OnActionMapChanged.Add([this](const std::string& map) { mapChanges.push_back(map); });
}

InputFixture::~InputFixture() { game::InputService::OnActionMapChanged.Remove(mapChangedId_); }

void InputFixture::LoadWithServices(const std::string& objects) {
    LoadScene("InputFixture", std::string(R"({"objects": [)") + kServicesObject + (objects.empty() ? "" : ",") + objects + "]}");
}

void InputFixture::Tap(float x, float y) {
    engine().devices().Push({engine::DeviceEventKind::PointerDown, x, y, {}, 0});
    Step();
    engine().devices().Push({engine::DeviceEventKind::PointerUp, x, y, {}, 0});
    Step();
}

void InputFixture::Key(const std::string& name, bool down) {
    engine().devices().Push({down ? engine::DeviceEventKind::KeyDown : engine::DeviceEventKind::KeyUp, 0, 0, name, 0});
}

void InputFixture::PressKey(const std::string& name) {
    Key(name, true);
    Step();
    Key(name, false);
    Step();
}

void InputFixture::SwitchMap(const std::string& map) {
    game::InputService::SetActionMap(map);
    Step();
}

std::string InputFixture::currentMap() const {
    const game::InputService* service = game::InputService::Instance.get();
    const engine::InputActionMap* map =
        service && service->PlayerInput ? service->PlayerInput->currentActionMap() : nullptr;
    // An empty name also covers a missing service or player input.
    return map ? map->name() : "";
}

}  // namespace inputplus
