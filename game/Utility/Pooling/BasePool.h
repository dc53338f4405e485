#pragma once
// BasePool: a pool of copies of one authored template. Spawn hands out the most recently
// returned copy (or makes a new one), active at the given position and still a child of the pool;
// Return deactivates a copy and takes it back; ReturnAll takes back every copy that is out. The
// pool never destroys a copy: copies live for the whole run, so after the first few seconds of
// play nothing is created. A copy returned twice is taken back once, so it is never handed out to
// two users at the same time; a copy destroyed elsewhere is dropped at the next ReturnAll.
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Fields.h"

namespace engine {
class GameObject;
class Template;
}  // namespace engine

namespace game {

class BasePool : public engine::Behaviour {
public:
    engine::Template* templateObject = nullptr;
    static void Describe(engine::Fields<BasePool>& f);

    /// An active copy at `position`; none (logged) when the pool has no template.
    virtual engine::GameObject* Spawn(const glm::vec3& position);
    virtual void Return(engine::GameObject* object);
    /// A new copy of the template under the pool (not through the stack of returned copies).
    virtual engine::GameObject* Create();
    void ReturnAll();

    /// Every copy the pool has made, in order of creation.
    const std::vector<engine::Ref<engine::GameObject>>& All() const { return _all; }
    /// The copies ready to be handed out; the last is handed out next.
    const std::vector<engine::Ref<engine::GameObject>>& Pooled() const { return _pool; }

protected:
    std::vector<engine::Ref<engine::GameObject>> _pool;
    std::vector<engine::Ref<engine::GameObject>> _all;

private:
    engine::GameObject* TakeReturned();
    bool IsPooled(const engine::GameObject* object) const;
};

}  // namespace game
