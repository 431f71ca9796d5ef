// The cost of the loop over a scene of 1,000 objects: one idle frame, and one fixed step.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/Engine.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/TextLabel.h"

namespace {

struct Idle : engine::Behaviour {
  float total = 0;
  int steps = 0;
  void OnFrame(float dt) override { total += dt; }
  void OnFixedStep() override { ++steps; }
};

void Populate(engine::Engine& e) {
  auto& canvas = e.GetScene().Root().AddChild("Canvas");
  for (int w = 0; w < 10; ++w) {
    auto& window = canvas.AddChild("Window" + std::to_string(w));
    window.AddComponent<engine::CanvasGroup>();
    for (int i = 0; i < 99; ++i) {
      auto& o = window.AddChild("Item" + std::to_string(i));
      o.AddComponent<engine::Image>();
      o.AddComponent<engine::TextLabel>().text = "物品";
      if (i % 3 == 0) o.AddComponent<engine::Button>();
      o.AddComponent<Idle>();
    }
  }
  e.GetScene().Load();
  e.GetLoop().SetTargetFrameRate(240);
}

// A frame shorter than a fixed step: only the frame hooks and the interface pass run.
void IdleFrame(benchmark::State& state) {
  engine::Engine e({});
  Populate(e);
  e.GetLoop().SetFixedStep(1e9);
  e.GetLoop().RunFrames(10);
  for (auto _ : state) e.GetLoop().RunFrame(1.0 / 240);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(IdleFrame);

// A frame exactly one fixed step long: the frame's work plus one fixed step.
void FrameWithOneFixedStep(benchmark::State& state) {
  engine::Engine e({});
  Populate(e);
  e.GetLoop().RunFrames(10);
  for (auto _ : state) e.GetLoop().RunFrame(0.02);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(FrameWithOneFixedStep);

}  // namespace

BENCHMARK_MAIN();
