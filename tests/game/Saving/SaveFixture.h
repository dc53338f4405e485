#pragma once
// SaveFixture: a headless engine with the phone's platform manager loaded (files are Base64
// text in the fixture's data folder), the three story flags the save rules read, a fresh
// settings holder, the area service with the areas the saves name (scenes that are never
// reached: a test applies a save and looks at the change it began), and every store the save
// reads or fills empty at the start of each test, as every run starts them.
#include <optional>
#include <string>

#include <glm/vec3.hpp>

#include "game/InstanceAreas/InstanceArea.h"
#include "game/Utility/SettingsService.h"
#include "tests/support/EngineFixture.h"

namespace savetest {

class SaveFixture : public testsupport::EngineFixture {
protected:
    SaveFixture();
    ~SaveFixture() override;

    /// The files of the data folder, as the game names them.
    std::string SlotPath();
    std::string SettingsPath();
    /// The text of a file, or none when there is no such file.
    static std::optional<std::string> ReadText(const std::string& path);
    static void WriteText(const std::string& path, const std::string& text);
    /// Writes raw stream bytes in the platform layer's form (Base64 text).
    static void WriteStream(const std::string& path, const std::vector<std::uint8_t>& bytes);
    /// The stream bytes of a file in the platform layer's form.
    static std::vector<std::uint8_t> ReadStream(const std::string& path);

    /// The area record of that name.
    static game::InstanceArea* Area(const std::string& name);
    /// An area scene with the detective standing at `position`.
    void LoadDetective(const glm::vec3& position);
    /// The area the last applied save changed to, and the position it asked for.
    static std::optional<std::string> AreaChangedTo();
    static glm::vec3 PositionChangedTo();
    /// Lets the next save be applied as if the change begun by the last had run: the change
    /// cannot end here (its scenes are never reached), so it goes with the service that ran it
    /// and a fresh area service takes over.
    void FinishAreaChange();

    game::SettingsService settings;

private:
    void LoadServices();

    std::string servicesScene_;
};

}  // namespace savetest
