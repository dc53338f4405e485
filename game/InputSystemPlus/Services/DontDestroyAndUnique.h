#pragma once
// DontDestroyAndUnique: keeps its object across scene loads, once per UniqueID. When it is
// created and an object with its id is already kept, it destroys its own object instead. A kept
// object that has since been destroyed no longer holds its id, so the next copy is kept.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/Fields.h"

namespace game {

class DontDestroyAndUnique : public engine::Behaviour {
public:
    std::string UniqueID;

    static void Describe(engine::Fields<DontDestroyAndUnique>& f) { f("UniqueID", &DontDestroyAndUnique::UniqueID); }

    void Awake() override;

private:
    static bool IsKept(const std::string& id);

    static std::vector<std::pair<std::string, engine::Ref<engine::GameObject>>> _ids;
};

}  // namespace game
