#pragma once
// SaveHooks: how a GameSave reaches the owners of saved state that the game has not built yet:
// the area service (the detective's position, the area's save position, the current area, the
// area snapshots and the area change that applying a save begins), the completed inspections, the interrogation flags, the hint unlocks and the
// achievements, plus the local clock. Each owner replaces its hooks when it is set up.
//
// Until then each hook is a stand-in that keeps what the last applied save gave it and hands it
// to the next save, so loading and saving again never drops a store the game cannot use yet.
#include <ctime>
#include <functional>
#include "engine/core/OrderedMap.h"
#include "engine/core/OrderedSet.h"
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "game/Saving/InstanceSave.h"

namespace game {

class GameSave;

class SaveHooks {
public:
    SaveHooks() = delete;

    /// One saved store: `save` hands out a copy for a new record, `load` replaces the store.
    template <class T>
    struct Store {
        std::function<T()> save;
        std::function<void(const T&)> load;
    };

    /// The detective's current position, or none when there is no detective.
    static std::function<std::optional<glm::vec3>()> detectivePosition;
    /// The position taken when the current area scene loaded.
    static std::function<glm::vec3()> playerSavePosition;
    static std::function<std::string()> currentInstanceName;
    /// Snapshots the current area, then hands out copies of every area snapshot.
    static std::function<engine::OrderedMap<std::string, InstanceSave>()> saveInstances;
    /// Replaces the snapshots and begins the change into the saved area at the saved position.
    static std::function<bool(const GameSave&)> loadSaves;

    static Store<std::vector<std::string>> completedInspections;
    static Store<engine::OrderedMap<std::string, std::vector<bool>>> interrogationSaves;
    static Store<engine::OrderedMap<std::string, std::vector<bool>>> hintSaves;
    static Store<engine::OrderedSet<std::string>> achievements;
    static Store<std::vector<int>> achievementProgress;

    static std::function<std::tm()> localTime;

    /// Puts every hook back to its stand-in, holding nothing.
    static void Reset();
};

}  // namespace game
