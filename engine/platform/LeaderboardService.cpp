/*
 * Turns the immediate answers of the local leaderboard into tasks that finish after a delay of
 * game time. A public call draws its delay at once and hands a weak reference to the shared state
 * to a coroutine. That coroutine waits through Answer, gets a strong reference back, asks the
 * board, and throws the board's failure as a PlatformError or returns the value. Updates and
 * result queries first put the configured seed rows on the boards they name, so seeding has to
 * come before the board call.
 */
#include "engine/platform/LeaderboardService.h"

#include <set>

#include "engine/platform/PlatformError.h"
#include "engine/tasks/SequenceCancelled.h"
#include "engine/tasks/Wait.h"

namespace engine::platform {

namespace {

// Keeps one entry per configured outcome, in the same order, because the board hands them out by
// position. For success then failure, the empty first entry makes the second call fail; without it
// the first call would.
std::vector<LeaderboardOutcome> ToFailures(const OutcomeList<CallOutcome>& outcomes) {
  std::vector<LeaderboardOutcome> failures;
  for (const CallOutcome& outcome : outcomes.Items()) {
    if (outcome) failures.push_back(LeaderboardFailure{outcome->Code(), outcome->Message()});
    else failures.emplace_back();
  }
  return failures;
}

void ThrowIf(const std::optional<LeaderboardFailure>& failure) {
  if (failure) throw PlatformError(failure->code, failure->message);
}

}  // namespace

// Owned through a shared_ptr so that a waiting call can hold a weak reference and find out
// afterwards whether the service still exists.
struct LeaderboardService::State {
  State(std::filesystem::path folder, Leaderboard::Clock clock, OutcomeList<int> delays)
      : board(std::move(folder), std::move(clock)), delayMs(std::move(delays)) {}

  Leaderboard board;
  // The same rows go on the board of every statistic that gets seeded.
  std::vector<LeaderboardSeedRow> seed;
  std::set<std::string> seeded;  // statistics whose board holds the seed rows
  OutcomeList<int> delayMs;

  // Puts the seed rows on the statistic's board once; a failure is logged by the board and the call goes on.
  void Seed(const std::string& statistic) {
    // The name is recorded before the board is called, so a statistic whose seeding failed is not
    // tried again during the life of this state.
    if (seed.empty() || !seeded.insert(statistic).second) return;
    (void)board.Seed(statistic, seed);
  }
};

LeaderboardService::LeaderboardService(std::filesystem::path folder, LeaderboardOutcomes outcomes,
                                       Leaderboard::Clock clock)
    : state_(std::make_shared<State>(std::move(folder), std::move(clock), outcomes.delayMs)) {
  state_->board.SetUpdateOutcomes(ToFailures(outcomes.update));
  state_->board.SetQueryOutcomes(ToFailures(outcomes.query));
  // A row without a nickname is stored with JSON null, which the board takes as no nickname.
  for (const auto& row : outcomes.seed)
    state_->seed.push_back(LeaderboardSeedRow{row.username, row.nickname.value_or(nlohmann::json()), row.value});
}

LeaderboardService::~LeaderboardService() = default;

// Calls made directly on this board get neither the delay nor the seeding.
Leaderboard& LeaderboardService::Board() { return state_->board; }

// Updates and queries draw from one list, so delays follow the order of the calls across both
// kinds.
int LeaderboardService::NextDelay() { return state_->delayMs.Next(); }

LeaderboardHandle LeaderboardService::Handle(const std::string& statistic, const std::string& memberClass) {
  return Leaderboard::Handle(statistic, memberClass);
}

// `statistic` is a reference that is read after the wait, so the caller must await this in the
// same expression that creates the argument. An empty name skips the seeding.
Task<std::shared_ptr<LeaderboardService::State>> LeaderboardService::Answer(std::weak_ptr<State> state, int delayMs,
                                                                            const std::string& statistic) {
  co_await Delay(delayMs);
  std::shared_ptr<State> s = state.lock();
  // The state is gone when the service was destroyed during the wait; the call then ends as
  // cancelled without touching the board.
  if (!s) throw SequenceCancelled();
  if (!statistic.empty()) s->Seed(statistic);
  co_return s;
}

Task<> LeaderboardService::UpdateStatistics(LeaderboardUser user, std::map<std::string, double> statistics,
                                            bool overwrite) {
  return Update(state_, NextDelay(), std::move(user), std::move(statistics), overwrite);
}

Task<> LeaderboardService::Update(std::weak_ptr<State> state, int delayMs, LeaderboardUser user,
                                  std::map<std::string, double> statistics, bool overwrite) {
  std::shared_ptr<State> s = co_await Answer(std::move(state), delayMs, "");
  // Seeding before the write keeps the tie order: if a seed row and the user both have 100, the
  // seed row reached it first and ranks above. The seed rows go in even when the update itself is
  // set to fail.
  for (const auto& entry : statistics) s->Seed(entry.first);
  ThrowIf(s->board.UpdateStatistics(user, statistics, overwrite));
}

Task<std::vector<LeaderboardRow>> LeaderboardService::Results(LeaderboardHandle handle, int version, int skip,
                                                              int limit, std::vector<std::string> userKeys) {
  return Query(state_, NextDelay(), std::move(handle), std::nullopt, version, skip, limit, std::move(userKeys));
}

Task<std::vector<LeaderboardRow>> LeaderboardService::ResultsAround(LeaderboardHandle handle, LeaderboardUser user,
                                                                    int version, int skip, int limit,
                                                                    std::vector<std::string> userKeys) {
  return Query(state_, NextDelay(), std::move(handle), std::move(user), version, skip, limit, std::move(userKeys));
}

// Serves both kinds of result query: with `around` set it reads the window about that user,
// otherwise the rows from `skip` on.
Task<std::vector<LeaderboardRow>> LeaderboardService::Query(std::weak_ptr<State> state, int delayMs,
                                                            LeaderboardHandle handle,
                                                            std::optional<LeaderboardUser> around, int version,
                                                            int skip, int limit, std::vector<std::string> userKeys) {
  std::shared_ptr<State> s = co_await Answer(std::move(state), delayMs, handle.statistic);
  auto reply = around ? s->board.ResultsAround(handle, *around, version, skip, limit, userKeys)
                      : s->board.Results(handle, version, skip, limit, userKeys);
  ThrowIf(reply.failure);
  co_return std::move(reply.value);
}

Task<std::map<std::string, double>> LeaderboardService::Statistics(LeaderboardUser user) {
  return ReadStatistics(state_, NextDelay(), std::move(user), std::nullopt);
}

Task<std::map<std::string, double>> LeaderboardService::StatisticsOfName(std::string username) {
  return ReadStatistics(state_, NextDelay(), {}, std::move(username));
}

// A set `username` decides the lookup and `user` is then ignored. No statistic is named here, so
// nothing is seeded: seed rows count only for statistics that were already seeded.
Task<std::map<std::string, double>> LeaderboardService::ReadStatistics(std::weak_ptr<State> state, int delayMs,
                                                                       LeaderboardUser user,
                                                                       std::optional<std::string> username) {
  std::shared_ptr<State> s = co_await Answer(std::move(state), delayMs, "");
  auto reply = username ? s->board.StatisticsOfName(*username) : s->board.Statistics(user);
  ThrowIf(reply.failure);
  co_return std::move(reply.value);
}

}  // namespace engine::platform
