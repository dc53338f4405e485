/*
 * Awake lets the first object with a given id persist and destroys later copies, using a static
 * list of ids and object references.
 */
#include "game/InputSystemPlus/Services/DontDestroyAndUnique.h"

#include <algorithm>

#include "engine/data/TypeRegistry.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(DontDestroyAndUnique)

std::vector<std::pair<std::string, engine::Ref<engine::GameObject>>> DontDestroyAndUnique::_ids;

bool DontDestroyAndUnique::IsKept(const std::string& id) {
    // Entries of gone or dying objects are dropped first, so they cannot block a new copy.
    std::erase_if(_ids, [](const auto& entry) { return !entry.second || entry.second->IsDestroying(); });
    return std::any_of(_ids.begin(), _ids.end(), [&id](const auto& entry) { return entry.first == id; });
}

void DontDestroyAndUnique::Awake() {
    if (IsKept(UniqueID)) {
        engine::GameObject::Destroy(gameObject());
        return;
    }
    // Only a root object is marked; a child still claims its id.
    if (!gameObject()->parent()) engine::GameObject::DontDestroyOnLoad(gameObject());
    _ids.emplace_back(UniqueID, gameObject());
}

}  // namespace game
