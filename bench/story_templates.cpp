// The cost of the town's stories: reading and checking every template of a content folder against
// the game's actions (the test fixtures' town stories, and the game's own content set), and a
// chain of 500 states that relay to one another in one frame, reported per transition.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/fsm/ActionRegistry.h"
#include "engine/fsm/StateMachine.h"
#include "engine/fsm/TemplateCheck.h"
#include "engine/log/Log.h"
#include "game/story/StoryRegistry.h"

namespace {

// The folder two levels above this source, taken from the path the compiler was given. If that
// path was relative, it is looked up from the working directory of the run.
const std::filesystem::path kSource = std::filesystem::path(__FILE__).parent_path().parent_path();

// The engine and the filled registry are made once, before the timed loop, so a round pays only
// for checking the folder.
void CheckFolder(benchmark::State& state, const std::filesystem::path& content) {
  engine::Engine::Options options;
  options.contentDir = content;
  engine::Engine e(std::move(options));
  engine::fsm::ActionRegistry registry;
  StoryRegistry::Fill(registry);
  std::size_t templates = 0;
  for (auto _ : state) {
    auto result = engine::fsm::TemplateCheck::CheckFolder(e.GetAssets(), registry, {});
    templates = result.templates.size();
    benchmark::DoNotOptimize(result);
  }
  state.counters["templates"] = static_cast<double>(templates);
  // An empty folder gets no per-template figure, since inverting a rate of zero would divide by
  // zero.
  if (templates == 0) return;
  // The count is multiplied by the iterations, divided by the time and then inverted, which gives
  // seconds per template: 20 templates over 1,000 rounds in 2 s are 10,000 per second, shown as
  // 100 microseconds.
  state.counters["per_template"] = benchmark::Counter(static_cast<double>(templates),
                                                      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_CheckFixtureStories(benchmark::State& state) { CheckFolder(state, kSource / "tests/fixtures/plot/town"); }
void BM_CheckGameStories(benchmark::State& state) { CheckFolder(state, kSource / "content"); }

constexpr int kChain = 500;

std::string Chain() {
  std::string states;
  for (int i = 0; i < kChain; ++i) {
    if (i) states += ",";
    states += "{\"name\": \"S" + std::to_string(i) + "\"";
    // Each state but the last raises the event that its own transition waits for, so S0 leads to
    // S1 and so on. S499 gets neither actions nor transitions, and the chain rests there.
    if (i + 1 < kChain)
      states += R"(, "actions": [{"action": "Fsm.Town.中继事件", "事件": "下"}], "transitions": [{"event": "下", "to": "S)" +
                std::to_string(i + 1) + "\"}]";
    states += "}";
  }
  return R"({"host": "Town", "start": "S0", "states": [)" + states + "]}";
}

void BM_RelayChain(benchmark::State& state) {
  engine::Engine e{{}};
  e.GetScene().Load();
  engine::fsm::ActionRegistry registry;
  StoryRegistry::Fill(registry);
  engine::fsm::CheckReport report;
  // The chain is checked once and the result is given to the machine of every round, so parsing
  // stays out of the timing.
  auto story = engine::fsm::TemplateCheck::Check(Chain(), "Plot/Chain", registry, {}, report);
  if (!story) return state.SkipWithError("the chain does not check");
  for (auto _ : state) {
    auto& object = e.GetScene().Root().AddChild("Story");
    auto& machine = object.AddComponent<engine::fsm::StateMachine>(story);
    e.GetLoop().RunFrame(0.01);
    // One frame must carry the machine all the way to S499; a shorter run would be divided by 499
    // transitions it never made.
    if (machine.Stopped() || *machine.CurrentState() != "S499") return state.SkipWithError("the chain stopped early");
    // Removing the object and running the frame after it are kept out of the measured time.
    state.PauseTiming();
    engine::GameObject::Destroy(&object);
    e.GetLoop().RunFrame(0.01);
    state.ResumeTiming();
  }
  // 500 states make 499 transitions. The time shared among them also holds making the object and
  // its component.
  state.counters["per_transition"] = benchmark::Counter(kChain - 1, benchmark::Counter::kIsIterationInvariantRate |
                                                                         benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(BM_CheckFixtureStories)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CheckGameStories)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RelayChain)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
