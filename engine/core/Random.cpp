/*
 * Draws floats and integers from a Mersenne Twister; the static calls forward to the current
 * engine's generator, so they share one sequence.
 */
#include "engine/core/Random.h"

#include "engine/core/Engine.h"

namespace engine {

float Random::NextValue() {
    // Twenty-four bits map exactly onto floats in [0, 1], both ends included.
    return static_cast<float>(generator_() >> 8) / static_cast<float>((1u << 24) - 1);
}

float Random::NextRange(float min, float max) { return min + (max - min) * NextValue(); }

int Random::NextRange(int minInclusive, int maxExclusive) {
    // An empty or reversed range answers its lower end without advancing the generator.
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes both ends, hence the -1: a range of 0 to 3 yields 0, 1 or 2.
    std::uniform_int_distribution<int> distribution(minInclusive, maxExclusive - 1);
    return distribution(generator_);
}

void Random::InitState(std::uint32_t seed) { Engine::Current().random().Seed(seed); }
float Random::value() { return Engine::Current().random().NextValue(); }
float Random::Range(float minInclusive, float maxInclusive) {
    return Engine::Current().random().NextRange(minInclusive, maxInclusive);
}
int Random::Range(int minInclusive, int maxExclusive) {
    return Engine::Current().random().NextRange(minInclusive, maxExclusive);
}

}  // namespace engine
