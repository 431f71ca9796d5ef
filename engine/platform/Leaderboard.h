#pragma once
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

struct sqlite3;
struct sqlite3_stmt;

namespace engine::platform {

// Why a leaderboard call failed: the code and message the service answers with.
struct LeaderboardFailure {
  int code = 0;
  std::string message;
  bool operator==(const LeaderboardFailure&) const = default;
};

// What a call is told to answer: no failure ("ok") or the failure.
using LeaderboardOutcome = std::optional<LeaderboardFailure>;

// A member of the leaderboard: `id` keeps it apart from every other member (never shown or
// logged), `username` and `nickname` are what rows carry of it. A nickname of JSON null is no
// nickname.
struct LeaderboardUser {
  std::string id;
  std::string username;
  nlohmann::json nickname;
};

// A row put on the leaderboard before play, as the outcomes file gives it.
struct LeaderboardSeedRow {
  std::string username;
  nlohmann::json nickname;
  double value = 0;
};

// A row of a result: the 0-based rank, the member's user object with only the asked keys
// ("username", "nickname" when set, each with the JSON type it was stored with), the value.
struct LeaderboardRow {
  int rank = 0;
  nlohmann::json user = nlohmann::json::object();
  double value = 0;
};

// A leaderboard of one statistic over one member class, as Leaderboard::Handle gives it.
struct LeaderboardHandle {
  std::string statistic;
  std::string memberClass;
};

// An answer: the failure, or the value.
template <class T>
struct LeaderboardReply {
  LeaderboardOutcome failure;
  T value{};
};

// The local stand-in of the platform's cloud leaderboard: statistics (name to double) of members,
// kept in the SQLite file "Leaderboard.db" in the save folder, ranked by value, highest first, and
// among equal values by who reached the value first. Every call answers at once (the platform
// layer above adds the delay of game time); what a call answers can be set beforehand, a list
// whose calls take the next outcome, the last repeating.
//
// The file is opened at the first call. One that is no readable database is copied aside like a
// bad save file ("Leaderboard.db.bad-<time>"), the error names it, and the leaderboard starts
// afresh; if the copy fails, the file is left alone and every call fails. Main thread only.
class Leaderboard {
 public:
  using Clock = std::function<std::chrono::system_clock::time_point()>;
  static constexpr const char* kFileName = "Leaderboard.db";
  static constexpr const char* kMemberClass = "_User";
  static constexpr int kCurrentVersion = -1;
  // Failure codes of the stand-in itself: a request it cannot serve, and a file it cannot use.
  static constexpr int kBadRequest = 40001;
  static constexpr int kStorageFailed = 50001;

  // `clock` stamps the names of copies set aside (the real clock when empty). Nothing is opened yet.
  // Without a folder the board is kept in memory.
  explicit Leaderboard(std::filesystem::path folder, Clock clock = {});
  ~Leaderboard();
  Leaderboard(const Leaderboard&) = delete;
  Leaderboard& operator=(const Leaderboard&) = delete;

  const std::filesystem::path& FilePath() const { return file_; }

  // What the next update and query calls answer (empty: every call succeeds).
  void SetUpdateOutcomes(std::vector<LeaderboardOutcome> outcomes);
  void SetQueryOutcomes(std::vector<LeaderboardOutcome> outcomes);

  // Puts the rows on the statistic's leaderboard, in one transaction, as members of their own
  // (one per user name; seeding the same name again replaces its value and nickname). Seeded rows
  // rank before rows reached later at the same value. Takes no outcome.
  std::optional<LeaderboardFailure> Seed(const std::string& statistic, const std::vector<LeaderboardSeedRow>& rows);

  // Writes the statistics of the user and its user name and nickname. With `overwrite` each value
  // replaces the stored one; without, the greater of the two stays. All or nothing.
  std::optional<LeaderboardFailure> UpdateStatistics(const LeaderboardUser& user,
                                                     const std::map<std::string, double>& statistics, bool overwrite);

  // The handle on a statistic's leaderboard; nothing is read. The member class is checked by the
  // queries (only "_User" exists).
  static LeaderboardHandle Handle(const std::string& statistic, const std::string& memberClass);

  // The rows from place `skip` on, at most `limit`, with the given user keys.
  LeaderboardReply<std::vector<LeaderboardRow>> Results(const LeaderboardHandle& handle, int version, int skip,
                                                         int limit, const std::vector<std::string>& userKeys);
  // `limit` rows about the user's row: the window holding it, centred on it as far as the list
  // allows. No rows when the user has no entry. `skip` is there as the platform has it; only 0 is
  // served.
  LeaderboardReply<std::vector<LeaderboardRow>> ResultsAround(const LeaderboardHandle& handle,
                                                               const LeaderboardUser& user, int version, int skip,
                                                               int limit, const std::vector<std::string>& userKeys);
  // Every statistic the user has, by name.
  LeaderboardReply<std::map<std::string, double>> Statistics(const LeaderboardUser& user);
  // The same of the first member with that user name; kBadRequest when there is none.
  LeaderboardReply<std::map<std::string, double>> StatisticsOfName(const std::string& username);

 private:
  struct Statements;

  LeaderboardOutcome NextOutcome(std::vector<LeaderboardOutcome>& outcomes, std::size_t& next);
  std::optional<LeaderboardFailure> CheckRequest(const LeaderboardHandle& handle, int version, int skip, int limit);
  std::optional<LeaderboardFailure> Open();
  std::optional<LeaderboardFailure> Setup();
  void Close();
  void HandleBadFile(const std::string& reason);
  LeaderboardFailure StorageFailure(const std::string& what, int rc);
  std::optional<LeaderboardFailure> Exec(const char* sql);
  std::optional<LeaderboardFailure> PutUser(const std::string& id, const std::string& username,
                                            const nlohmann::json& nickname);
  std::optional<LeaderboardFailure> PutValue(const std::string& statistic, const std::string& id, double value,
                                             bool overwrite);
  // Ends a write: commits when `failure` is empty, rolls back otherwise; returns the failure.
  std::optional<LeaderboardFailure> Finish(std::optional<LeaderboardFailure> failure);
  std::optional<LeaderboardFailure> ReadRows(sqlite3_stmt* statement, int firstRank,
                                             const std::vector<std::string>& userKeys,
                                             std::vector<LeaderboardRow>& rows);

  std::filesystem::path folder_;
  std::filesystem::path file_;
  Clock clock_;
  sqlite3* db_ = nullptr;
  std::unique_ptr<Statements> statements_;
  bool refused_ = false;      // a bad file that could not be copied aside: left alone
  std::int64_t reached_ = 0;  // the order in which values were reached, last one given

  std::vector<LeaderboardOutcome> updateOutcomes_;
  std::vector<LeaderboardOutcome> queryOutcomes_;
  std::size_t nextUpdate_ = 0;
  std::size_t nextQuery_ = 0;
};

}  // namespace engine::platform
