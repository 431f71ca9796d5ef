// The cost of the loop over a scene of 1,000 objects: one idle frame, and one fixed step.
#include <benchmark/benchmark.h>

#include <string>

#include "tests/engine/core/PopulatedScene.h"

namespace {

// A frame shorter than a fixed step: only the frame hooks and the interface pass run.
void IdleFrame(benchmark::State& state) {
  engine::Engine e({});
  PopulateScene(e);
  e.GetLoop().SetFixedStep(1e9);
  e.GetLoop().RunFrames(10);
  for (auto _ : state) e.GetLoop().RunFrame(1.0 / 240);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(IdleFrame);

// A frame exactly one fixed step long: the frame's work plus one fixed step.
void FrameWithOneFixedStep(benchmark::State& state) {
  engine::Engine e({});
  PopulateScene(e);
  e.GetLoop().RunFrames(10);
  for (auto _ : state) e.GetLoop().RunFrame(0.02);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(FrameWithOneFixedStep);

}  // namespace

BENCHMARK_MAIN();
