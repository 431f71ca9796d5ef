// The leaderboard window's two reads as the game makes them, through the platform component, over
// 100,000 members: the top 50 and the player's own row (the player in the middle of the list). The
// platform's delay is set to none, so what is measured is the work of one call and the frame that
// delivers it.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/Engine.h"
#include "engine/platform/Platform.h"
#include "game/platform/SDKManager.h"

namespace {

namespace fs = std::filesystem;

constexpr int kMembers = 100000;

struct Game {
  Game() {
    auto& board = e.GetPlatform().GetLeaderboard().Board();
    std::vector<engine::platform::LeaderboardSeedRow> rows;
    rows.reserve(kMembers);
    for (int i = 0; i < kMembers; ++i)
      rows.push_back({"旅人" + std::to_string(i), "昵称" + std::to_string(i), static_cast<double>(i / 3)});
    board.Seed(SDKManager::Statistic, rows);
    sdk = &e.GetScene().Root().AddChild("GameManager").AddComponent<SDKManager>();
    sdk->m_PlatformUser = engine::platform::PlatformUser{"player", "深渊旅人", "user/0123456789abcdef0123456789abcdef"};
    board.UpdateStatistics({sdk->m_PlatformUser->objectId, "player", "深渊旅人"}, {{SDKManager::Statistic, kMembers / 6.0}},
                           false);
  }
  ~Game() {
    fs::remove_all(folder);
    fs::remove(folder.parent_path() / (folder.filename().string() + ".json"));
  }

  static engine::Engine::Options Options(const fs::path& folder) {
    fs::remove_all(folder);
    engine::Engine::Options o;
    o.platform.saveFolder = folder;
    o.platform.outcomesFile = folder.parent_path() / (folder.filename().string() + ".json");
    std::ofstream(o.platform.outcomesFile) << R"({"leaderboard": {"delayMs": 0}})";
    return o;
  }
  // Runs the read to its end, a frame at a time, and gives its rows.
  std::vector<SDKManager::Row> Run(engine::Task<std::vector<SDKManager::Row>> read) {
    std::vector<SDKManager::Row> rows;
    auto collect = [&](engine::Task<std::vector<SDKManager::Row>> t) -> engine::Task<bool> {
      rows = co_await std::move(t);
      co_return true;
    };
    engine::Task<bool> outer = collect(std::move(read));
    while (!outer.Done()) e.GetLoop().RunFrames(1);
    return rows;
  }

  fs::path folder = fs::temp_directory_path() / ("sdk-leaderboard-bench-" + std::to_string(::getpid()));
  engine::Engine e{Options(folder)};
  SDKManager* sdk = nullptr;
};

Game& Shared() {
  static Game g;
  return g;
}

void PullRankList(benchmark::State& state) {
  Game& g = Shared();
  for (auto _ : state) {
    auto rows = g.Run(g.sdk->PullRankList());
    if (rows.size() != 50) state.SkipWithError("not 50 rows");
    benchmark::DoNotOptimize(rows);
  }
}
BENCHMARK(PullRankList)->Unit(benchmark::kMicrosecond);

void PullPlayerRank(benchmark::State& state) {
  Game& g = Shared();
  for (auto _ : state) {
    auto rows = g.Run(g.sdk->PullPlayerRank());
    if (rows.size() != 1) state.SkipWithError("not 1 row");
    benchmark::DoNotOptimize(rows);
  }
}
BENCHMARK(PullPlayerRank)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
