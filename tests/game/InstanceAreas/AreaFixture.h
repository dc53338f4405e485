#pragma once
// AreaFixture: the services (time, menus, triggers, areas, the fade) kept alive across loads, the
// phone's platform manager writing the slot into the fixture's data folder, six areas and their
// small scenes:
//   AreaA (SceneA): detective at (1,0,1), follower, SAVE_POSITION at (2,0,2), teleport point
//          "FromB" (5,0,5) / follower (6,0,5), a door, a volume, a character, a pushable prop
//   AreaB (SceneB): detective at (3,0,3), teleport point "FromA" (7,0,7) / (8,0,7), a door
//   Opening (OpeningScene), TestMovementArea, MainMenuArea, DuckApartment: a detective each
#include <functional>
#include <optional>
#include <string>

#include <glm/vec3.hpp>

#include "game/InstanceAreas/InstanceArea.h"
#include "game/Utility/SettingsService.h"
#include "tests/support/EngineFixture.h"

namespace areatest {

class AreaFixture : public testsupport::EngineFixture {
protected:
    AreaFixture();
    ~AreaFixture() override;

    static game::InstanceArea* Area(const std::string& name);
    /// A normal change with no teleport point and no autosave unless asked.
    static void Change(const std::string& area, const glm::vec3& position = glm::vec3(0.0f),
                       const std::optional<std::string>& teleportName = std::nullopt, bool canAutoSave = false);
    /// Steps frames until `done` holds; false when `maxSeconds` of real time pass first.
    bool StepUntil(const std::function<bool()>& done, double maxSeconds = 10.0);
    /// Steps until the change has run to its first playable frame.
    bool FinishChange() { return StepUntil([] { return !LoadingScene(); }); }
    static bool LoadingScene();
    std::string SlotPath();
    static float FadeAlpha();
    static glm::vec3 DetectivePosition();

    game::SettingsService settings;
};

}  // namespace areatest
