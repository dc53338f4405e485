/*
 * Ties components to their owner and to the running engine. Memory comes from ComponentStorage;
 * name, tag and transform are asked of the owning GameObject, with neutral answers when there is
 * none. Enabling and routines go through the current Engine, so they need one to be running.
 */
#include "engine/core/Component.h"

#include "engine/core/ComponentStorage.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

void* Component::operator new(std::size_t size) { return ComponentStorage::Allocate(size); }

void Component::operator delete(void* place, std::size_t size) noexcept { ComponentStorage::Release(place, size); }

Transform* Component::transform() const { return owner_ ? owner_->transform() : nullptr; }

const std::string& Component::name() const {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string none;
    return owner_ ? owner_->name() : none;
}

void Component::setName(std::string name) {
    if (owner_) owner_->setName(std::move(name));
}

bool Component::CompareTag(const std::string& tag) const { return owner_ && owner_->CompareTag(tag); }

void Behaviour::setEnabled(bool enabled) {
    // Setting the same value again stops here, so the world is told of real changes only.
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    World& world = Engine::Current().world();
    world.MarkActivityChanged();
    world.SyncBehaviour(*this);
}

bool Behaviour::IsActiveAndEnabled() const { return enabled_ && gameObject()->activeInHierarchy(); }

RoutineId Behaviour::StartCoroutine(Routine routine) {
    if (!IsActiveAndEnabled() || IsDestroying()) {
        Log::Warning("routine not started: '" + name() + "' is inactive or disabled");
        return 0;
    }
    return Engine::Current().routines().Start(*this, std::move(routine));
}

void Behaviour::StopCoroutine(RoutineId id) {
    // 0 is what StartCoroutine returns for a routine it refused, so stopping it does nothing.
    if (id != 0) Engine::Current().routines().Stop(id);
}

void Behaviour::StopAllCoroutines() { Engine::Current().routines().StopAll(*this); }

}  // namespace engine
