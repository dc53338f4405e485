/*
 * Recycles copies through two lists of weak handles: _all records each copy made by Create, and
 * _pool is the stack of those waiting. Spawn pops from the stack before it creates, Return pushes
 * back, and ReturnAll walks _all to find the copies still out.
 */
#include "game/Utility/Pooling/BasePool.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/SceneLoader.h"
#include "engine/data/TypeRegistry.h"
#include "game/Utility/DebugService.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(BasePool)

void BasePool::Describe(engine::Fields<BasePool>& f) { f("template", &BasePool::templateObject); }

engine::GameObject* BasePool::Spawn(const glm::vec3& position) {
    engine::GameObject* object = TakeReturned();
    if (!object) object = Create();
    if (!object) return nullptr;
    object->transform()->setPosition(position);
    object->SetActive(true);
    return object;
}

engine::GameObject* BasePool::TakeReturned() {
    while (!_pool.empty()) {
        // A waiting copy may have been destroyed elsewhere; its handle then reads null and is
        // dropped while the search goes on.
        engine::GameObject* object = _pool.back().get();
        _pool.pop_back();
        if (object) return object;
    }
    return nullptr;
}

void BasePool::Return(engine::GameObject* object) {
    if (!engine::IsAlive(object)) return;
    if (IsPooled(object)) {
        DebugService::Log("returned to " + name() + " twice: " + object->name());
        return;
    }
    object->SetActive(false);
    // Brings back a copy that its user had attached to another object, so it does not share that
    // object's fate.
    object->SetParent(gameObject());
    _pool.emplace_back(object);
}

bool BasePool::IsPooled(const engine::GameObject* object) const {
    return std::any_of(_pool.begin(), _pool.end(), [&](const auto& pooled) { return pooled.get() == object; });
}

engine::GameObject* BasePool::Create() {
    if (!templateObject) {
        engine::Log::Error("pool " + name() + " has no template");
        return nullptr;
    }
    engine::GameObject* object = engine::Instantiate(*templateObject, gameObject());
    _all.emplace_back(object);
    return object;
}

void BasePool::ReturnAll() {
    // Indexing stays valid even if deactivating a copy makes _all grow.
    for (std::size_t i = 0; i < _all.size(); ++i) {
        engine::GameObject* object = _all[i].get();
        if (object && !IsPooled(object)) Return(object);
    }
    const auto gone = [](const engine::Ref<engine::GameObject>& ref) { return !ref; };
    // Dead handles are pruned from both lists only after the walk, so no element shifts during it.
    std::erase_if(_all, gone);
    std::erase_if(_pool, gone);
}

}  // namespace game
