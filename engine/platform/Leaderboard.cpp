/*
 * Keeps a local leaderboard in an SQLite file, or in memory when no folder is given. The file is
 * opened by the first operation that needs it; Open checks it, sets up the tables and statements,
 * and replaces a damaged file after backing it up. Writes run in one transaction ended by Finish,
 * which closes the file on failure so that the next call starts from what is stored. Scripted
 * outcomes can make updates and queries fail before the file is touched. Failures are returned as
 * values.
 */
#include "engine/platform/Leaderboard.h"

#include <algorithm>
#include <system_error>
#include <utility>

#include <sqlite3.h>

#include "engine/log/Log.h"
#include "engine/save/SaveFileBackup.h"
#include "engine/save/SqliteCheck.h"

namespace engine::platform {
namespace {

namespace fs = std::filesystem;

// SQLITE_STATIC means SQLite does not copy the text, so the string must stay alive and unchanged
// until Reset clears the binding.
void BindText(sqlite3_stmt* statement, int index, const std::string& text) {
  sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
  // The text is fetched before its byte count, because fetching may convert the column and change
  // the count.
  const unsigned char* text = sqlite3_column_text(statement, column);
  if (text == nullptr) return {};
  return {reinterpret_cast<const char*>(text), static_cast<std::size_t>(sqlite3_column_bytes(statement, column))};
}

// Leaves the statement ready for its next use.
void Reset(sqlite3_stmt* statement) {
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
}

std::string Describe(const LeaderboardFailure& failure) { return fmt::format("{} {}", failure.code, failure.message); }

// A value's rank follows from its size and then from `reached`, a running number rather than a
// time: among equal values, the one written first stands higher. The ranking index has this same
// order.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS members(id TEXT PRIMARY KEY NOT NULL, username TEXT NOT NULL, nickname TEXT) "
    "WITHOUT ROWID;"
    "CREATE TABLE IF NOT EXISTS statistics(statistic TEXT NOT NULL, member TEXT NOT NULL, value REAL NOT NULL, "
    "reached INTEGER NOT NULL, PRIMARY KEY(statistic, member)) WITHOUT ROWID;"
    "CREATE INDEX IF NOT EXISTS ranking ON statistics(statistic, value DESC, reached)";

}  // namespace

// The prepared statements, made once the file is open.
struct Leaderboard::Statements {
  sqlite3_stmt* putMember = nullptr;
  sqlite3_stmt* putValue = nullptr;
  sqlite3_stmt* list = nullptr;
  sqlite3_stmt* entry = nullptr;
  sqlite3_stmt* place = nullptr;
  sqlite3_stmt* statistics = nullptr;
  sqlite3_stmt* memberNamed = nullptr;

  // The one list that ties each SQL text to its member. Setup prepares from it and the destructor
  // finalizes from it, so a new statement needs a member and an entry here.
  std::vector<std::pair<const char*, sqlite3_stmt**>> All() {
    return {
        {"INSERT INTO members(id, username, nickname) VALUES(?1, ?2, ?3) "
         "ON CONFLICT(id) DO UPDATE SET username = excluded.username, nickname = excluded.nickname",
         &putMember},
        // Without overwrite only a greater value gets in; a value written again keeps when it was reached.
        {"INSERT INTO statistics(statistic, member, value, reached) VALUES(?1, ?2, ?3, ?4) "
         "ON CONFLICT(statistic, member) DO UPDATE SET value = excluded.value, reached = excluded.reached "
         "WHERE excluded.value > statistics.value OR (?5 AND excluded.value <> statistics.value)",
         &putValue},
        // The rows passed over are counted in the ranking index alone, not joined with their members.
        {"SELECT m.username, m.nickname, w.value FROM (SELECT member, value, reached FROM statistics "
         "WHERE statistic = ?1 ORDER BY value DESC, reached LIMIT ?2 OFFSET ?3) w JOIN members m ON m.id = w.member "
         "ORDER BY w.value DESC, w.reached",
         &list},
        {"SELECT value, reached FROM statistics WHERE statistic = ?1 AND member = ?2", &entry},
        {"SELECT (SELECT count(*) FROM statistics WHERE statistic = ?1 AND value > ?2) + "
         "(SELECT count(*) FROM statistics WHERE statistic = ?1 AND value = ?2 AND reached < ?3)",
         &place},
        {"SELECT statistic, value FROM statistics WHERE member = ?1 ORDER BY statistic", &statistics},
        {"SELECT id FROM members WHERE username = ?1 ORDER BY id LIMIT 1", &memberNamed},
    };
  }
  ~Statements() {
    // Finalizing a null statement does nothing, so this also suits a set that Setup only partly
    // prepared.
    for (auto& [sql, statement] : All()) sqlite3_finalize(*statement);
  }
};

Leaderboard::Leaderboard(fs::path folder, Clock clock)
    : folder_(std::move(folder)), file_(folder_.empty() ? fs::path(":memory:") : folder_ / kFileName),
      clock_(std::move(clock)) {
  // The clock gives the time handed to the backup of a bad file; the ranking does not use it.
  if (!clock_) clock_ = [] { return std::chrono::system_clock::now(); };
}

Leaderboard::~Leaderboard() { Close(); }

// ---- outcomes --------------------------------------------------------------------------------

void Leaderboard::SetUpdateOutcomes(std::vector<LeaderboardOutcome> outcomes) {
  updateOutcomes_ = std::move(outcomes);
  nextUpdate_ = 0;
}

void Leaderboard::SetQueryOutcomes(std::vector<LeaderboardOutcome> outcomes) {
  queryOutcomes_ = std::move(outcomes);
  nextQuery_ = 0;
}

LeaderboardOutcome Leaderboard::NextOutcome(std::vector<LeaderboardOutcome>& outcomes, std::size_t& next) {
  // No list means no scripted result, and the real operation runs. Otherwise each call takes one
  // entry and the last one repeats: with two entries, the calls get the first, the second, the
  // second and so on. An entry without a failure lets its call go ahead.
  if (outcomes.empty()) return std::nullopt;
  LeaderboardOutcome outcome = outcomes[std::min(next, outcomes.size() - 1)];
  if (next < outcomes.size()) ++next;
  return outcome;
}

// ---- the file --------------------------------------------------------------------------------

std::optional<LeaderboardFailure> Leaderboard::Open() {
  // Every operation that needs the file calls Open, so an open connection must return at once.
  if (db_ != nullptr) return std::nullopt;
  // Once a bad file could not be moved aside, it is not tried again, so nothing can be written
  // over it.
  if (refused_) return LeaderboardFailure{kStorageFailed, "排行榜文件无法读取且未能备份: " + file_.string()};
  std::error_code ec;
  if (!folder_.empty()) fs::create_directories(folder_, ec);
  if (ec) return LeaderboardFailure{kStorageFailed, folder_.string() + ": " + ec.message()};
  // At most two rounds: the second runs only after a damaged file was moved aside, and starts with
  // a new one.
  for (int attempt = 0;; ++attempt) {
    int rc = sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    std::optional<LeaderboardFailure> failure =
        rc == SQLITE_OK ? Setup() : std::optional(StorageFailure("open " + file_.string(), rc));
    if (!failure) return std::nullopt;
    // The code has to be read before Close, which gives up the connection. Close is needed even
    // when opening failed, since SQLite may still have handed out a handle.
    int code = db_ != nullptr ? sqlite3_extended_errcode(db_) : rc;
    Close();
    // Setup marks a failed check or foreign tables with SQLITE_CORRUPT, which the connection's own
    // error code need not show, so both are looked at. That mark is internal: callers receive
    // kStorageFailed.
    if (attempt > 0 || !(SqliteCheck::IsCorruption(code) || failure->code == SQLITE_CORRUPT)) {
      failure->code = kStorageFailed;
      return failure;
    }
    HandleBadFile(failure->message);
    if (refused_) return LeaderboardFailure{kStorageFailed, "排行榜文件无法读取且未能备份: " + file_.string()};
  }
}

std::optional<LeaderboardFailure> Leaderboard::Setup() {
  // With a rollback journal, committed rows are in the main file itself and not in a separate
  // write-ahead log.
  if (auto f = Exec("PRAGMA journal_mode=DELETE")) return f;
  std::string verdict;
  if (int rc = SqliteCheck::QuickCheck(db_, verdict); rc != SQLITE_OK)
    return LeaderboardFailure{kStorageFailed, "quick_check: " + verdict};
  // The check can run without error and still report damage, in which case the verdict is a text
  // other than ok.
  if (verdict != "ok") return LeaderboardFailure{SQLITE_CORRUPT, "quick_check: " + verdict};

  if (auto f = Exec(kSchema)) return f;
  statements_ = std::make_unique<Statements>();
  int rc = SQLITE_OK;
  for (auto& [sql, statement] : statements_->All()) {
    // The persistent flag tells SQLite that these statements are kept and used many times.
    rc = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr);
    if (rc == SQLITE_OK) continue;
    // Tables of these names with other columns: someone else's file, not a leaderboard.
    if ((rc & 0xff) == SQLITE_ERROR) return LeaderboardFailure{SQLITE_CORRUPT, sqlite3_errmsg(db_)};
    return StorageFailure("prepare", rc);
  }

  std::optional<LeaderboardFailure> failure;
  sqlite3_stmt* last = nullptr;
  // The running number goes on from the greatest one stored, so new values rank after older equal
  // ones. If the file ends at 41, the next change gets 42; an empty table gives 0 and the first
  // change gets 1.
  rc = sqlite3_prepare_v2(db_, "SELECT coalesce(max(reached), 0) FROM statistics", -1, &last, nullptr);
  if (rc == SQLITE_OK && (rc = sqlite3_step(last)) == SQLITE_ROW) {
    reached_ = sqlite3_column_int64(last, 0);
    rc = SQLITE_OK;
  }
  if (rc != SQLITE_OK) failure = StorageFailure("read", rc);
  sqlite3_finalize(last);
  return failure;
}

void Leaderboard::Close() {
  // Statements go before the connection: sqlite3_close_v2 keeps a connection alive while any are
  // left, and the file would stay open when HandleBadFile wants to remove it.
  statements_.reset();
  if (db_ != nullptr) sqlite3_close_v2(db_);
  db_ = nullptr;
}

void Leaderboard::HandleBadFile(const std::string& reason) {
  // Copy first, remove second. If either step fails, refused_ is set and the leaderboard stays
  // unavailable rather than starting over on top of data that has no backup. The connection must
  // already be closed.
  SaveFileBackup::Result copy = SaveFileBackup::CopyAside(file_, clock_());
  if (!copy.ok || !SaveFileBackup::Remove(file_)) {
    refused_ = true;
    Log::Error("[Platform] leaderboard: 排行榜文件无法读取: {}: {}; {}, 原文件保持不动", file_.string(), reason,
               copy.ok ? "无法移走原文件" : "备份失败: " + copy.error);
    return;
  }
  Log::Error("[Platform] leaderboard: 排行榜文件无法读取: {}: {}; 已备份为 {}, 重新开始", file_.string(), reason,
             copy.copy.string());
}

LeaderboardFailure Leaderboard::StorageFailure(const std::string& what, int rc) {
  // The connection's message describes its latest failure in detail; without a connection only the
  // general text of the code is left.
  std::string message = db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
  return {kStorageFailed, what + ": " + message};
}

std::optional<LeaderboardFailure> Leaderboard::Exec(const char* sql) {
  int rc = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
  if (rc == SQLITE_OK) return std::nullopt;
  return StorageFailure(sql, rc);
}

// ---- writing ---------------------------------------------------------------------------------

std::optional<LeaderboardFailure> Leaderboard::PutUser(const std::string& id, const std::string& username,
                                                       const nlohmann::json& nickname) {
  sqlite3_stmt* s = statements_->putMember;
  BindText(s, 1, id);
  BindText(s, 2, username);
  // The nickname is stored as JSON text, so a string keeps its quotes and ReadRows can parse it
  // back. The variable stands outside the condition because the binding points into it until
  // Reset. A null nickname is left unbound and is stored as NULL.
  std::string nick = nickname.is_null() ? std::string() : nickname.dump();
  if (!nickname.is_null()) BindText(s, 3, nick);
  int rc = sqlite3_step(s);
  std::optional<LeaderboardFailure> failure;
  if (rc != SQLITE_DONE) failure = StorageFailure("write member", rc);
  Reset(s);
  return failure;
}

std::optional<LeaderboardFailure> Leaderboard::PutValue(const std::string& statistic, const std::string& id,
                                                        double value, bool overwrite) {
  sqlite3_stmt* s = statements_->putValue;
  BindText(s, 1, statistic);
  BindText(s, 2, id);
  sqlite3_bind_double(s, 3, value);
  // The number is only proposed here. It counts as used when a row really changed, so a write that
  // the statement's condition turns away leaves no gap. With 50 stored, writing 40 without
  // overwrite changes nothing; with overwrite it stores 40 under a new number.
  sqlite3_bind_int64(s, 4, reached_ + 1);
  sqlite3_bind_int(s, 5, overwrite ? 1 : 0);
  int rc = sqlite3_step(s);
  std::optional<LeaderboardFailure> failure;
  if (rc != SQLITE_DONE)
    failure = StorageFailure("write " + statistic, rc);
  else if (sqlite3_changes(db_) > 0)
    ++reached_;
  Reset(s);
  return failure;
}

// Ends the transaction begun by the caller: commits when the writes succeeded, otherwise undoes
// them and hands the first failure back. Some errors make SQLite roll back by itself, so ROLLBACK
// is sent only while a transaction is still open.
std::optional<LeaderboardFailure> Leaderboard::Finish(std::optional<LeaderboardFailure> failure) {
  if (!failure) failure = Exec("COMMIT");
  if (failure && sqlite3_get_autocommit(db_) == 0) Exec("ROLLBACK");
  if (failure) {
    // What was counted for the rolled-back rows is taken from the file again at the next open.
    Close();
  }
  return failure;
}

std::optional<LeaderboardFailure> Leaderboard::Seed(const std::string& statistic,
                                                    const std::vector<LeaderboardSeedRow>& rows) {
  std::optional<LeaderboardFailure> failure = Open();
  // Taking the write lock at the start means a file locked by another writer fails here, before
  // any row is written. Without a transaction there is nothing for Finish to end, hence the
  // separate return below.
  if (!failure) failure = Exec("BEGIN IMMEDIATE");
  if (failure) {
    Log::Error("[Platform] leaderboard: seeding {} failed: {}", statistic, Describe(*failure));
    return failure;
  }
  for (const LeaderboardSeedRow& row : rows) {
    // The id is built from the name, so seeding again updates the same members, and a name listed
    // twice ends with its later row.
    std::string id = "seed/" + row.username;
    failure = PutUser(id, row.username, row.nickname);
    // Overwrite is on, so a seeded value replaces a greater one too. A failure at any row leaves
    // none of them behind.
    if (!failure) failure = PutValue(statistic, id, row.value, true);
    if (failure) break;
  }
  failure = Finish(std::move(failure));
  if (failure)
    Log::Error("[Platform] leaderboard: seeding {} failed: {}", statistic, Describe(*failure));
  else
    Log::Info("[Platform] leaderboard: seeded {} rows of {}", rows.size(), statistic);
  return failure;
}

std::optional<LeaderboardFailure> Leaderboard::UpdateStatistics(const LeaderboardUser& user,
                                                                const std::map<std::string, double>& statistics,
                                                                bool overwrite) {
  // A scripted failure is returned without opening or changing the file.
  std::optional<LeaderboardFailure> failure = NextOutcome(updateOutcomes_, nextUpdate_);
  if (!failure) failure = Open();
  if (!failure) {
    failure = Exec("BEGIN IMMEDIATE");
    if (!failure) {
      // The member row is written even when there are no statistics. It matters to the ranking,
      // whose query joins each value with its member and would drop a value without one.
      failure = PutUser(user.id, user.username, user.nickname);
      for (auto it = statistics.begin(); !failure && it != statistics.end(); ++it)
        failure = PutValue(it->first, user.id, it->second, overwrite);
      failure = Finish(std::move(failure));
    }
  }
  std::string written;
  for (const auto& [name, value] : statistics) written += fmt::format("{}{}={}", written.empty() ? "" : ", ", name, value);
  if (failure)
    Log::Info("[Platform] leaderboard: update of {} failed: {}", user.username, Describe(*failure));
  else
    Log::Info("[Platform] leaderboard: updated {} ({}){}", user.username, written, overwrite ? ", overwrite" : "");
  return failure;
}

// ---- reading ---------------------------------------------------------------------------------

LeaderboardHandle Leaderboard::Handle(const std::string& statistic, const std::string& memberClass) {
  // Nothing is looked up here; the member class is checked when the handle is used.
  return {statistic, memberClass};
}

// The arguments are checked before a scripted outcome is taken, so a bad request does not use one
// up. After success the file is open and the statements are ready.
std::optional<LeaderboardFailure> Leaderboard::CheckRequest(const LeaderboardHandle& handle, int version, int skip,
                                                            int limit) {
  if (handle.memberClass != kMemberClass)
    return LeaderboardFailure{kBadRequest, "未知的成员类型: " + handle.memberClass};
  if (version != kCurrentVersion) return LeaderboardFailure{kBadRequest, fmt::format("未知的排行榜版本: {}", version)};
  // A negative LIMIT means no limit to SQLite, so it must not get as far as the query.
  if (skip < 0 || limit < 0) return LeaderboardFailure{kBadRequest, fmt::format("skip {} limit {} 不能为负", skip, limit)};
  if (LeaderboardOutcome outcome = NextOutcome(queryOutcomes_, nextQuery_)) return outcome;
  return Open();
}

// Steps through a bound `list` statement, whose columns are username, nickname and value, and
// resets it on every way out. `rows` must come in empty, because its size is what advances the
// rank from firstRank. Ranks count from 0: skipping 10 rows makes the first one rank 10.
std::optional<LeaderboardFailure> Leaderboard::ReadRows(sqlite3_stmt* statement, int firstRank,
                                                        const std::vector<std::string>& userKeys,
                                                        std::vector<LeaderboardRow>& rows) {
  bool wantName = std::find(userKeys.begin(), userKeys.end(), "username") != userKeys.end();
  bool wantNick = std::find(userKeys.begin(), userKeys.end(), "nickname") != userKeys.end();
  std::optional<LeaderboardFailure> failure;
  int rc;
  while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
    LeaderboardRow row;
    row.rank = firstRank + static_cast<int>(rows.size());
    if (wantName) row.user["username"] = ColumnText(statement, 0);
    // A member without a nickname gets no such field, rather than an empty one.
    if (wantNick && sqlite3_column_type(statement, 1) != SQLITE_NULL) {
      // Parsing without exceptions gives a discarded value for bad text, which fails the whole
      // read; the rows gathered so far are then cleared.
      nlohmann::json nickname = nlohmann::json::parse(ColumnText(statement, 1), nullptr, false);
      if (nickname.is_discarded()) {
        failure = LeaderboardFailure{kStorageFailed, "昵称无法读取: " + ColumnText(statement, 1)};
        break;
      }
      row.user["nickname"] = std::move(nickname);
    }
    row.value = sqlite3_column_double(statement, 2);
    rows.push_back(std::move(row));
  }
  // Leaving the loop early keeps rc at SQLITE_ROW, so the nickname failure has to be protected
  // from being replaced here.
  if (!failure && rc != SQLITE_DONE) failure = StorageFailure("read", rc);
  Reset(statement);
  if (failure) rows.clear();
  return failure;
}

LeaderboardReply<std::vector<LeaderboardRow>> Leaderboard::Results(const LeaderboardHandle& handle, int version,
                                                                    int skip, int limit,
                                                                    const std::vector<std::string>& userKeys) {
  LeaderboardReply<std::vector<LeaderboardRow>> reply;
  reply.failure = CheckRequest(handle, version, skip, limit);
  if (!reply.failure) {
    sqlite3_stmt* s = statements_->list;
    BindText(s, 1, handle.statistic);
    sqlite3_bind_int(s, 2, limit);
    sqlite3_bind_int(s, 3, skip);
    reply.failure = ReadRows(s, skip, userKeys, reply.value);
  }
  if (reply.failure)
    Log::Info("[Platform] leaderboard: results of {} failed: {}", handle.statistic, Describe(*reply.failure));
  else
    Log::Info("[Platform] leaderboard: {} rows of {} from place {}", reply.value.size(), handle.statistic, skip);
  return reply;
}

LeaderboardReply<std::vector<LeaderboardRow>> Leaderboard::ResultsAround(const LeaderboardHandle& handle,
                                                                          const LeaderboardUser& user, int version,
                                                                          int skip, int limit,
                                                                          const std::vector<std::string>& userKeys) {
  LeaderboardReply<std::vector<LeaderboardRow>> reply;
  // A skip other than 0 is refused first, so it does not use up a scripted outcome either.
  reply.failure = skip != 0 ? LeaderboardFailure{kBadRequest, fmt::format("用户附近的排名不支持 skip {}", skip)}
                            : CheckRequest(handle, version, skip, limit);
  std::optional<std::int64_t> place;
  // With a limit of 0 the window below would ask for -1 rows, which SQLite reads as no limit.
  if (!reply.failure && limit > 0) {
    sqlite3_stmt* s = statements_->entry;
    BindText(s, 1, handle.statistic);
    BindText(s, 2, user.id);
    int rc = sqlite3_step(s);
    double value = 0;
    std::int64_t reached = 0;
    // A user without an entry ends with SQLITE_DONE: place stays empty and the reply is a success
    // with no rows.
    if (rc == SQLITE_ROW) {
      value = sqlite3_column_double(s, 0);
      reached = sqlite3_column_int64(s, 1);
    } else if (rc != SQLITE_DONE) {
      reply.failure = StorageFailure("read", rc);
    }
    Reset(s);
    if (rc == SQLITE_ROW) {
      // The place is the count of greater values plus equal ones reached earlier. With 90, 80, 80,
      // 70, the later 80 has one above it and one equal before it, so its place is 2.
      s = statements_->place;
      BindText(s, 1, handle.statistic);
      sqlite3_bind_double(s, 2, value);
      sqlite3_bind_int64(s, 3, reached);
      rc = sqlite3_step(s);
      if (rc == SQLITE_ROW)
        place = sqlite3_column_int64(s, 0);
      else
        reply.failure = StorageFailure("read", rc);
      Reset(s);
    }
  }
  if (place) {
    // Enough rows on both sides to centre the window, then the window moved inside what exists.
    std::int64_t first = std::max<std::int64_t>(0, *place - (limit - 1));
    std::vector<LeaderboardRow> near;
    sqlite3_stmt* s = statements_->list;
    BindText(s, 1, handle.statistic);
    // For limit 5 and place 10 this reads 9 rows from place 6, enough for the user to stand
    // anywhere in the window. The 64-bit sum keeps a large limit from overflowing.
    sqlite3_bind_int64(s, 2, static_cast<std::int64_t>(limit) * 2 - 1);
    sqlite3_bind_int64(s, 3, first);
    reply.failure = ReadRows(s, static_cast<int>(first), userKeys, near);
    if (!reply.failure) {
      std::int64_t count = static_cast<std::int64_t>(near.size());
      // In that example the start is 10 - 2 - 6 = 2, giving places 8 to 12. If the ranking ends at
      // place 11, only 6 rows came back, the start is held to 1 and the window is 7 to 11. For
      // place 1 the start would be -1 and becomes 0, giving places 0 to 4.
      std::int64_t start = std::clamp<std::int64_t>(*place - (limit - 1) / 2 - first, 0,
                                                    std::max<std::int64_t>(0, count - limit));
      std::int64_t end = std::min<std::int64_t>(count, start + limit);
      reply.value.assign(std::make_move_iterator(near.begin() + start), std::make_move_iterator(near.begin() + end));
    }
  }
  if (reply.failure)
    Log::Info("[Platform] leaderboard: results of {} around {} failed: {}", handle.statistic, user.username,
              Describe(*reply.failure));
  else if (!place)
    Log::Info("[Platform] leaderboard: {} has no entry in {}", user.username, handle.statistic);
  else
    Log::Info("[Platform] leaderboard: {} rows of {} around {} (place {})", reply.value.size(), handle.statistic,
              user.username, *place);
  return reply;
}

LeaderboardReply<std::map<std::string, double>> Leaderboard::Statistics(const LeaderboardUser& user) {
  LeaderboardReply<std::map<std::string, double>> reply;
  // Takes from the same list of outcomes as the ranking queries, so calls of both kinds advance it
  // together.
  reply.failure = NextOutcome(queryOutcomes_, nextQuery_);
  if (!reply.failure) reply.failure = Open();
  if (!reply.failure) {
    sqlite3_stmt* s = statements_->statistics;
    BindText(s, 1, user.id);
    int rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) reply.value[ColumnText(s, 0)] = sqlite3_column_double(s, 1);
    if (rc != SQLITE_DONE) {
      reply.failure = StorageFailure("read", rc);
      // A read that breaks off part way returns no statistics rather than some of them.
      reply.value.clear();
    }
    Reset(s);
  }
  if (reply.failure)
    Log::Info("[Platform] leaderboard: statistics of {} failed: {}", user.username, Describe(*reply.failure));
  else
    Log::Info("[Platform] leaderboard: {} statistics of {}", reply.value.size(), user.username);
  return reply;
}

// Finds the member's id by name and leaves the rest to Statistics. When several members share the
// name, the smallest id is used. An unknown name is a bad request and takes no scripted outcome,
// since only Statistics does that.
LeaderboardReply<std::map<std::string, double>> Leaderboard::StatisticsOfName(const std::string& username) {
  if (std::optional<LeaderboardFailure> failure = Open()) return {failure, {}};
  sqlite3_stmt* s = statements_->memberNamed;
  BindText(s, 1, username);
  int rc = sqlite3_step(s);
  std::optional<std::string> id;
  // Copied out before Reset, after which the column's memory is no longer valid.
  if (rc == SQLITE_ROW) id = ColumnText(s, 0);
  Reset(s);
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) return {StorageFailure("read", rc), {}};
  if (!id) {
    Log::Info("[Platform] leaderboard: no member named {}", username);
    return {LeaderboardFailure{kBadRequest, "没有这个成员: " + username}, {}};
  }
  return Statistics(LeaderboardUser{*id, username, nullptr});
}

}  // namespace engine::platform
