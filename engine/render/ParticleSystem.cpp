#include "engine/render/ParticleSystem.h"

#include "engine/core/Engine.h"
#include "engine/data/TypeRegistry.h"

namespace engine {

CASEBOOK_REGISTER_COMPONENT(ParticleSystem)

void ParticleSystem::Describe(Fields<ParticleSystem>& f) {
    f("duration", &ParticleSystem::duration);
    f("playOnEnable", &ParticleSystem::playOnEnable);
    f("material", &ParticleSystem::material);
}

void ParticleSystem::Play() {
    playing_ = true;
    elapsed_ = 0.0;
}

void ParticleSystem::Stop() { playing_ = false; }

void ParticleSystem::OnEnable() {
    if (playOnEnable) Play();
}

void ParticleSystem::Update() {
    if (!playing_) return;
    elapsed_ += Engine::Current().clock().deltaTime;
    if (elapsed_ >= duration) playing_ = false;
}

}  // namespace engine
