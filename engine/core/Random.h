#pragma once
// Random: the engine's one seedable random source. Each Engine owns one; the static calls use the
// current engine's. Float ranges include both ends; integer ranges exclude the upper end.
#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    explicit Random(std::uint32_t seed = 12345) : generator_(seed) {}

    void Seed(std::uint32_t seed) { generator_.seed(seed); }
    float NextValue();
    float NextRange(float min, float max);
    int NextRange(int minInclusive, int maxExclusive);

    static void InitState(std::uint32_t seed);
    /// A value in [0, 1].
    static float value();
    static float Range(float minInclusive, float maxInclusive);
    static int Range(int minInclusive, int maxExclusive);

private:
    std::mt19937 generator_;
};

}  // namespace engine
