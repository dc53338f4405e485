/*
 * Runs a burst from a single clock. Play starts it, Update moves it on and ends or wraps it, and
 * AppendDraw works out every fleck's place and fade from the elapsed share of the duration. No
 * state is kept per fleck, so drawing is const and the same elapsed time gives the same picture.
 */
#include "engine/render/ParticleSystem.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"
#include "engine/render/DrawList.h"

namespace engine {

CASEBOOK_REGISTER_COMPONENT(ParticleSystem)

void ParticleSystem::Describe(Fields<ParticleSystem>& f) {
    f.Inherit<WorldRenderer>();
    f("duration", &ParticleSystem::duration);
    f("playOnEnable", &ParticleSystem::playOnEnable);
    f("loop", &ParticleSystem::loop);
    f("material", &ParticleSystem::material);
    f("count", &ParticleSystem::count);
    f("spread", &ParticleSystem::spread);
    f("size", &ParticleSystem::size);
}

// Starting again while a burst runs throws away its progress and begins from the centre.
void ParticleSystem::Play() {
    playing_ = true;
    elapsed_ = 0.0;
}

void ParticleSystem::Stop() { playing_ = false; }

void ParticleSystem::OnEnable() {
    WorldRenderer::OnEnable();
    if (playOnEnable) Play();
}

void ParticleSystem::Update() {
    if (!playing_) return;
    elapsed_ += Engine::Current().clock().deltaTime;
    if (elapsed_ < duration) return;
    // The remainder is kept so that a loop does not drift: with a duration of 1, an elapsed 1.02
    // goes on from 0.02. A duration of zero is kept away from fmod and ends at the first Update,
    // even when looping.
    if (loop && duration > 0.0f) elapsed_ = std::fmod(elapsed_, static_cast<double>(duration));
    else playing_ = false;
}

void ParticleSystem::AppendDraw(DrawList& list, const glm::mat4& worldToScreen) const {
    // Also guards the division by duration below.
    if (!playing_ || count <= 0 || duration <= 0.0f) return;
    const float progress = static_cast<float>(elapsed_) / duration;
    const glm::mat4 toScreen = worldToScreen * transform()->localToWorldMatrix();
    Color fleck = color;
    fleck.a *= 1.0f - progress;
    const float half = size * 0.5f;
    for (int i = 0; i < count; ++i) {
        const float angle = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(count);
        // The flecks stand evenly on a growing circle: with 8 flecks they are 45 degrees apart,
        // and at progress 0.25 they are a quarter of spread from the centre with 75% of their
        // alpha left.
        const glm::vec2 centre = glm::vec2(std::cos(angle), std::sin(angle)) * spread * progress;
        const auto at = [&](float x, float z) {
            return glm::vec2(toScreen * glm::vec4(centre.x + x, 0.0f, centre.y + z, 1.0f));
        };
        // Corners go in DrawCommand's order, bottom left first and then by the top; local z serves
        // as up, as the flecks lie flat at y 0.
        list.AddQuad({at(-half, -half), at(-half, half), at(half, half), at(half, -half)}, fleck);
    }
}

}  // namespace engine
