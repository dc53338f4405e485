#include "game/Saving/SaveHooks.h"

#include "game/Saving/GameSave.h"

namespace game {
namespace {

// What the stand-in of the area service holds: the area part of the last applied save.
struct HeldArea {
    std::string currentInstance;
    glm::vec3 position{0.0f};
    engine::OrderedMap<std::string, InstanceSave> snapshots;
};

// A function-local static is built on first use, so it is ready even when Reset runs during static
// initialisation.
HeldArea& Area() {
    static HeldArea held;
    return held;
}

template <class T>
SaveHooks::Store<T> HeldStore() {
    // Both lambdas own the same object, so what load stores is what save next copies out.
    auto held = std::make_shared<T>();
    return {[held] { return *held; }, [held](const T& value) { *held = value; }};
}

std::tm SystemLocalTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

}  // namespace

std::function<std::optional<glm::vec3>()> SaveHooks::detectivePosition;
std::function<glm::vec3()> SaveHooks::playerSavePosition;
std::function<std::string()> SaveHooks::currentInstanceName;
std::function<engine::OrderedMap<std::string, InstanceSave>()> SaveHooks::saveInstances;
std::function<bool(const GameSave&)> SaveHooks::loadSaves;
SaveHooks::Store<std::vector<std::string>> SaveHooks::completedInspections;
SaveHooks::Store<engine::OrderedMap<std::string, std::vector<bool>>> SaveHooks::interrogationSaves;
SaveHooks::Store<engine::OrderedMap<std::string, std::vector<bool>>> SaveHooks::hintSaves;
SaveHooks::Store<engine::OrderedSet<std::string>> SaveHooks::achievements;
SaveHooks::Store<std::vector<int>> SaveHooks::achievementProgress;
std::function<std::tm()> SaveHooks::localTime;

// Filled before main, so a save can be built before anything calls Reset.
[[maybe_unused]] static const bool kStandInsReady = (SaveHooks::Reset(), true);

void SaveHooks::Reset() {
    Area() = HeldArea{};
    // The stand-in detective stands where the last applied save put it.
    detectivePosition = [] { return std::optional<glm::vec3>(Area().position); };
    playerSavePosition = [] { return Area().position; };
    currentInstanceName = [] { return Area().currentInstance; };
    saveInstances = [] { return Area().snapshots; };
    loadSaves = [](const GameSave& save) {
        // Both position hooks read this one saved position, so they agree until an owner replaces
        // one of them.
        Area() = HeldArea{save.CurrentInstance, save.PlayerPosition, save.InstanceSaves};
        return true;
    };
    completedInspections = HeldStore<std::vector<std::string>>();
    interrogationSaves = HeldStore<engine::OrderedMap<std::string, std::vector<bool>>>();
    hintSaves = HeldStore<engine::OrderedMap<std::string, std::vector<bool>>>();
    achievements = HeldStore<engine::OrderedSet<std::string>>();
    achievementProgress = HeldStore<std::vector<int>>();
    localTime = SystemLocalTime;
}

}  // namespace game
