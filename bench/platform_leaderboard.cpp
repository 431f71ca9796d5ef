// The two leaderboard reads of the leaderboard window over 100,000 members: the top 50 with user
// name and nickname, and the player's own row (limit 1 around the player), with the player in the
// middle of the list and at its end.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/platform/Leaderboard.h"

namespace {

namespace fs = std::filesystem;
using engine::platform::Leaderboard;
using engine::platform::LeaderboardUser;

constexpr int kMembers = 100000;
constexpr const char* kPoints = "AchievementPoints";
const std::vector<std::string> kKeys{"username", "nickname"};

// One file for every benchmark: 100,000 seeded members (values with ties), the player in the
// middle and a second player at the end.
struct Board {
  Board() {
    fs::remove_all(folder);
    std::vector<engine::platform::LeaderboardSeedRow> rows;
    rows.reserve(kMembers);
    for (int i = 0; i < kMembers; ++i) rows.push_back({"旅人" + std::to_string(i), "昵称" + std::to_string(i), static_cast<double>(i / 3)});
    board.Seed(kPoints, rows);
    board.UpdateStatistics(middle, {{kPoints, kMembers / 6.0}}, false);
    board.UpdateStatistics(last, {{kPoints, -1}}, false);
  }
  ~Board() { fs::remove_all(folder); }

  fs::path folder = fs::temp_directory_path() / ("leaderboard-bench-" + std::to_string(::getpid()));
  Leaderboard board{folder};
  LeaderboardUser middle{"0123456789abcdef0123456789abcdef", "深渊旅人", "深渊旅人"};
  LeaderboardUser last{"fedcba9876543210fedcba9876543210", "末位", "末位"};
};

Board& Shared() {
  static Board b;
  return b;
}

void RankList(benchmark::State& state) {
  Board& b = Shared();
  auto handle = Leaderboard::Handle(kPoints, "_User");
  for (auto _ : state) {
    auto reply = b.board.Results(handle, -1, 0, 50, kKeys);
    if (reply.value.size() != 50) state.SkipWithError("not 50 rows");
    benchmark::DoNotOptimize(reply);
  }
}
BENCHMARK(RankList)->Unit(benchmark::kMicrosecond);

void PlayerRank(benchmark::State& state) {
  Board& b = Shared();
  const LeaderboardUser& user = state.range(0) == 0 ? b.middle : b.last;
  auto handle = Leaderboard::Handle(kPoints, "_User");
  for (auto _ : state) {
    auto reply = b.board.ResultsAround(handle, user, -1, 0, 1, kKeys);
    if (reply.value.size() != 1) state.SkipWithError("not 1 row");
    benchmark::DoNotOptimize(reply);
  }
}
BENCHMARK(PlayerRank)->Arg(0)->Arg(1)->ArgName("atEnd")->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
