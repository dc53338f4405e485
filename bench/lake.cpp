// One frame of the lake shore in the release build: the whole frame (physics with the loose
// props and the swing on its hinge, the trigger volumes of the grass, the daisies and the water,
// the reeds turning, the detective and the crocodile walking, the camera rig and the draw list)
// while the detective walks back and forth from the tall grass, past the swing and the beach
// ball, to the reeds by the sandcastle.
#include "bench/WalkingFrame.h"

namespace {

void BM_LakeFrameWhileWalking(benchmark::State& state) {
    bench::TimeWalkingFrames(state, "Scene_Boot_Lake", {-7.0f, 0.0f, -4.5f}, {3.5f, 0.0f, 4.0f});
}

}  // namespace

BENCHMARK(BM_LakeFrameWhileWalking)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
