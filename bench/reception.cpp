// One frame of the Reception with the detective walking, in the release build: the whole frame
// (physics and the character mover, the units and the path requester, the interaction checker,
// the camera rig, the prompts and the draw list, which a backend that draws nothing receives)
// while the detective walks back and forth across the hall, round the sofa.
#include "bench/WalkingFrame.h"

namespace {

// From behind the sofa to the counter, where the guest book's prompt opens, and back.
void BM_ReceptionFrameWhileWalking(benchmark::State& state) {
    bench::TimeWalkingFrames(state, "Scene_Boot_Reception", {6.0f, 0.0f, 3.0f}, {-3.6f, 0.0f, 1.0f});
}

}  // namespace

BENCHMARK(BM_ReceptionFrameWhileWalking)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
