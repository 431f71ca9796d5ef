#pragma once
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Leaderboard.h"
#include "engine/platform/LeaderboardOutcomes.h"
#include "engine/tasks/Task.h"

namespace engine::platform {

// The cloud leaderboard as the game reaches it: the Leaderboard file behind calls that answer
// after their outcome's delay of game time, on the main thread, with what the outcomes say
// (LeaderboardOutcomes; by default everything succeeds). A failure is a PlatformError with the
// leaderboard's code and message. The outcomes' seed rows are put on a statistic's board the
// first time a call reaches that statistic. A call whose service is gone before it answers ends
// with SequenceCancelled.
class LeaderboardService {
 public:
  LeaderboardService(std::filesystem::path folder, LeaderboardOutcomes outcomes, Leaderboard::Clock clock = {});
  ~LeaderboardService();
  LeaderboardService(const LeaderboardService&) = delete;
  LeaderboardService& operator=(const LeaderboardService&) = delete;

  Task<> UpdateStatistics(LeaderboardUser user, std::map<std::string, double> statistics, bool overwrite);
  static LeaderboardHandle Handle(const std::string& statistic, const std::string& memberClass);
  Task<std::vector<LeaderboardRow>> Results(LeaderboardHandle handle, int version, int skip, int limit,
                                            std::vector<std::string> userKeys);
  Task<std::vector<LeaderboardRow>> ResultsAround(LeaderboardHandle handle, LeaderboardUser user, int version,
                                                  int skip, int limit, std::vector<std::string> userKeys);
  Task<std::map<std::string, double>> Statistics(LeaderboardUser user);
  Task<std::map<std::string, double>> StatisticsOfName(std::string username);

  // The board itself, for tests and benchmarks that fill it directly.
  Leaderboard& Board();

 private:
  struct State;
  static Task<std::shared_ptr<State>> Answer(std::weak_ptr<State> state, int delayMs, const std::string& statistic);
  static Task<> Update(std::weak_ptr<State> state, int delayMs, LeaderboardUser user,
                       std::map<std::string, double> statistics, bool overwrite);
  static Task<std::vector<LeaderboardRow>> Query(std::weak_ptr<State> state, int delayMs, LeaderboardHandle handle,
                                                 std::optional<LeaderboardUser> around, int version, int skip,
                                                 int limit, std::vector<std::string> userKeys);
  // Of the user, or of the first member named `username` when it is set.
  static Task<std::map<std::string, double>> ReadStatistics(std::weak_ptr<State> state, int delayMs,
                                                            LeaderboardUser user, std::optional<std::string> username);
  int NextDelay();

  std::shared_ptr<State> state_;
};

}  // namespace engine::platform
