/*
 * Keeps save values as JSON text in one SQLite table, opening the database at the first save or
 * load. Save goes through Write, which skips text the file is known to hold and otherwise runs the
 * upsert; LoadJson runs the select and parses what it finds. written_ mirrors rows known to be in
 * the file and pending_ those of the running batch; both are cleared when the database is opened
 * or closed or a batch fails. Corruption leads to HandleBadFile, which moves the file aside, and a
 * failed backup sets flags that refuse later writes.
 */
#include "engine/save/SaveStore.h"

#include <cstdlib>
#include <system_error>
#include <utility>

#include <sqlite3.h>

#include "engine/log/Log.h"
#include "engine/save/SaveFileBackup.h"
#include "engine/save/SqliteCheck.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kRefused = "存档无法读取且未能备份, 本次运行不再写入它";

}  // namespace

SaveStore::SaveStore(fs::path folder, std::string tag, Clock clock)
    : folder_(std::move(folder)), file_(folder_ / kFileName), tag_(std::move(tag)), clock_(std::move(clock)) {
  if (!clock_) clock_ = [] { return std::chrono::system_clock::now(); };
}

SaveStore::~SaveStore() { Close(); }  // an unfinished batch is rolled back by closing

fs::path SaveStore::DefaultFolder(const std::string& appFolder) {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME is ignored, as the XDG convention asks. With HOME=/home/u and no XDG
  // value, the result is /home/u/.local/share/ plus appFolder.
  if (xdg != nullptr && fs::path(xdg).is_absolute()) return fs::path(xdg) / appFolder;
  const char* home = std::getenv("HOME");
  fs::path base = home != nullptr && *home != '\0' ? fs::path(home) : fs::path(".");
  return base / ".local" / "share" / appFolder;
}

bool SaveStore::FileExists() const {
  std::error_code ec;
  return fs::exists(file_, ec);
}

// ---- opening -------------------------------------------------------------------------------

bool SaveStore::Open(bool create, std::string& error) {
  if (db_ != nullptr) return true;
  if (openRefused_) {
    error = kRefused;
    return false;
  }
  if (create) {
    std::error_code ec;
    fs::create_directories(folder_, ec);
    if (ec) {
      error = folder_.string() + ": " + ec.message();
      return false;
    }
  }
  int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
  // SQLite usually hands back a handle even when opening fails. LastFailure reads its message from
  // that handle, and the Close below must still release it.
  int rc = sqlite3_open_v2(file_.c_str(), &db_, flags, nullptr);
  std::optional<Failure> failure = rc == SQLITE_OK ? Setup() : LastFailure(rc);
  Forget();  // a file opened anew: nothing is known of what it holds
  if (!failure) return true;
  Close();
  // Errors other than corruption, such as a locked file, leave the file where it is, so a later
  // call can try again.
  if (!SqliteCheck::IsCorruption(failure->code)) {
    error = failure->message;
    return false;
  }
  HandleBadFile(failure->message);
  if (openRefused_) {
    error = kRefused;
    return false;
  }
  // The error stays empty here, which tells LoadJson that the failure has already been logged.
  if (!create) return false;  // reported, and there is no file any more: nothing to load
  return Open(true, error);   // the file is gone, so this makes a fresh one
}

std::optional<SaveStore::Failure> SaveStore::Setup() {
  // A rollback journal keeps the one file whole between writes; full syncs keep a committed save
  // through a power cut as well.
  for (const char* pragma : {"PRAGMA journal_mode=DELETE", "PRAGMA synchronous=FULL"})
    if (auto f = Exec(pragma)) return f;

  std::string verdict;
  if (int rc = SqliteCheck::QuickCheck(db_, verdict); rc != SQLITE_OK) return Failure{rc, verdict};
  // The check can run without an SQLite error and still find damage, so any verdict but "ok" is
  // turned into a corruption code that sends Open to HandleBadFile.
  if (verdict != "ok") return Failure{SQLITE_CORRUPT, "quick_check: " + verdict};

  if (auto f = Exec("CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL) WITHOUT ROWID"))
    return f;
  for (auto [sql, statement] : {std::pair{"SELECT value FROM kv WHERE key = ?1", &select_},
                                std::pair{"INSERT INTO kv(key, value) VALUES(?1, ?2) "
                                          "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                                          &upsert_}}) {
    int rc = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr);
    if (rc == SQLITE_OK) continue;
    // A table of that name with other columns: a file of someone else's, not a save.
    if ((rc & 0xff) == SQLITE_ERROR) return Failure{SQLITE_CORRUPT, sqlite3_errmsg(db_)};
    return LastFailure(rc);
  }
  return std::nullopt;
}

void SaveStore::Close() {
  // Statements are finalized before their connection closes. Finalizing null does nothing, so
  // Close also works after a partly failed Setup or when nothing is open.
  sqlite3_finalize(select_);
  sqlite3_finalize(upsert_);
  select_ = upsert_ = nullptr;
  if (db_ != nullptr) sqlite3_close_v2(db_);
  db_ = nullptr;
  Forget();
  if (batchBegun_) batchFailed_ = true;  // closing rolled the batch's transaction back
  batchBegun_ = false;
}

std::optional<SaveStore::Failure> SaveStore::Exec(const char* sql) {
  int rc = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
  if (rc == SQLITE_OK) return std::nullopt;
  return LastFailure(rc);
}

// The message belongs to the connection's latest call, so this must run before another SQLite call
// replaces it.
SaveStore::Failure SaveStore::LastFailure(int code) const { return {code, sqlite3_errmsg(db_)}; }

// ---- saving ----------------------------------------------------------------------------------

void SaveStore::Save(const std::string& key, const nlohmann::json& value) {
  SaveWriter writer;
  writer.Json(value);
  Write(key, writer);
}

void SaveStore::Write(const std::string& key, SaveWriter& writer) {
  // Keys are counted before the early return, so that the rollback message in EndBatch includes
  // saves skipped after a failure.
  if (batchDepth_ > 0) ++batchKeys_;
  if (batchDepth_ > 0 && batchFailed_) return;  // the batch is lost already: it will be rolled back whole
  if (writer.Replaced()) Log::Warning("[{}] key={} 含有无效的 UTF-8 文字, 已替换为 U+FFFD 后保存", tag_, key);
  const std::string& text = writer.Text();
  std::string error;
  if (writesRefused_) {
    error = kRefused;
  } else if (Open(true, error)) {
    std::optional<Failure> f;
    if (batchDepth_ > 0 && !batchBegun_) {  // begun by the batch's first save, also an unchanged one
      f = Exec("BEGIN IMMEDIATE");
      batchBegun_ = !f;
    }
    // This comparison must follow Open, which clears the remembered texts when it opens a file.
    if (!f && Unchanged(key, text)) return;
    if (!f) f = Put(key, text);
    if (f) {
      FailWrite(key, f->message);
      // FailWrite comes first, so the key's failure is logged and the batch marked lost before
      // HandleBadFile closes the database.
      if (SqliteCheck::IsCorruption(f->code)) HandleBadFile(f->message);
      return;
    }
    (batchDepth_ > 0 ? pending_ : written_).insert_or_assign(key, writer.Take());
    return;
  }
  FailWrite(key, error);
}

// The pending text takes precedence over the committed one. If the file holds "1" and the batch
// has put "2", saving "1" again must be written, although written_ still says "1".
bool SaveStore::Unchanged(const std::string& key, const std::string& text) const {
  if (batchDepth_ > 0) {
    auto it = pending_.find(key);
    if (it != pending_.end()) return it->second == text;
  }
  auto it = written_.find(key);
  return it != written_.end() && it->second == text;
}

void SaveStore::Forget() {
  written_.clear();
  pending_.clear();
}

std::optional<SaveStore::Failure> SaveStore::Put(const std::string& key, const std::string& text) {
  // SQLITE_STATIC means SQLite makes no copy, so key and text must stay alive until the bindings
  // are cleared below.
  sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  sqlite3_bind_text(upsert_, 2, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
  int rc = sqlite3_step(upsert_);
  std::optional<Failure> failure;
  // The failure is captured before the reset, which could change the connection's error state.
  if (rc != SQLITE_DONE) failure = LastFailure(rc);
  sqlite3_reset(upsert_);
  sqlite3_clear_bindings(upsert_);
  return failure;
}

// Records a value that never became text. Such a save does not pass through Write, so it is
// counted here, and inside a batch it dooms the other saves too.
void SaveStore::FailEncoding(const std::string& key, const std::string& message) {
  if (batchDepth_ > 0) ++batchKeys_;
  FailWrite(key, message);
}

void SaveStore::FailWrite(const std::string& key, const std::string& message) {
  Log::Error("[{}] 保存失败 key={}: {}", tag_, key, message);
  written_.erase(key);  // what the file holds for it is no longer known for sure
  pending_.erase(key);
  if (batchDepth_ > 0) batchFailed_ = true;
}

void SaveStore::BeginBatch() {
  // An inner batch only deepens the count. Resetting the flags there would erase a failure the
  // outer batch has already met.
  if (batchDepth_++ > 0) return;
  batchBegun_ = false;
  batchFailed_ = false;
  batchKeys_ = 0;
}

bool SaveStore::EndBatch(bool commit) {
  if (batchDepth_ == 0) return false;
  if (!commit) batchFailed_ = true;
  // An inner end writes nothing to disk. If the inner batch rolls back, batchFailed_ stays set, so
  // the outer one rolls back as well, even when it asks to commit.
  if (--batchDepth_ > 0) return !batchFailed_;
  bool ok = !batchFailed_;
  // A batch without a successful BEGIN has no transaction to end; one with no saves at all still
  // returns true.
  if (batchBegun_ && db_ != nullptr) {
    if (ok) {
      if (auto f = Exec("COMMIT")) {
        Log::Error("[{}] 保存失败 提交: {}", tag_, f->message);
        ok = false;
      }
    }
    // Some errors make SQLite roll back by itself and return to autocommit mode, where another
    // ROLLBACK would fail.
    if (!ok && sqlite3_get_autocommit(db_) == 0) Exec("ROLLBACK");
  }
  if (ok) {
    // Only after the commit do the batch's texts count as held by the file.
    for (auto& [key, text] : pending_) written_.insert_or_assign(key, std::move(text));
    pending_.clear();
  } else {
    Forget();  // what a rolled-back batch wrote is not in the file
  }
  if (!ok && batchKeys_ > 0) Log::Error("[{}] 整批保存已回滚: 本批 {} 个键都未写入", tag_, batchKeys_);
  batchBegun_ = false;
  batchFailed_ = false;
  batchKeys_ = 0;
  return ok;
}

// ---- loading ---------------------------------------------------------------------------------

std::optional<nlohmann::json> SaveStore::LoadJson(const std::string& key) {
  if (db_ == nullptr) {
    // Loading never creates a database: a missing file simply means no stored value.
    if (openRefused_ || !FileExists()) return std::nullopt;
    std::string error;
    if (!Open(false, error)) {
      if (!error.empty() && !openRefused_) ReportBadValue(key, error);
      return std::nullopt;
    }
  }
  sqlite3_bind_text(select_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  int rc = sqlite3_step(select_);
  std::optional<std::string> text;
  std::optional<Failure> failure;
  if (rc == SQLITE_ROW) {
    if (const unsigned char* p = sqlite3_column_text(select_, 0))
      text.emplace(reinterpret_cast<const char*>(p), static_cast<std::size_t>(sqlite3_column_bytes(select_, 0)));
    else
      failure = Failure{SQLITE_MISMATCH, "no text stored"};
  } else if (rc != SQLITE_DONE) {
    failure = LastFailure(rc);
  }
  // The text was copied out above because the reset invalidates the column pointer. The reset also
  // ends the read, so the statement no longer holds a lock.
  sqlite3_reset(select_);
  sqlite3_clear_bindings(select_);
  if (failure) {
    if (SqliteCheck::IsCorruption(failure->code))
      HandleBadFile(failure->message);
    else
      ReportBadValue(key, failure->message);
    return std::nullopt;
  }
  // A key without a row is a normal result and is not logged.
  if (!text) return std::nullopt;
  try {
    return nlohmann::json::parse(*text);
  } catch (const nlohmann::json::exception& e) {  // also a number too large for a double
    ReportBadValue(key, e.what());
    return std::nullopt;
  }
}

// ---- what cannot be read ---------------------------------------------------------------------

void SaveStore::ReportBadValue(const std::string& key, const std::string& message) {
  std::string outcome;
  if (!copiedAside_ && !writesRefused_) {  // once per process: the first copy holds the file as it was
    SaveFileBackup::Result copy = SaveFileBackup::CopyAside(file_, clock_());
    // With the remembered texts gone, the next save of a key is written even if it equals the text
    // last saved.
    Forget();
    if (copy.ok) {
      copiedAside_ = true;
      outcome = "; 存档已备份为 " + copy.copy.string();
    } else {
      // Only writes are refused here, so other keys can still be loaded; HandleBadFile refuses
      // opening as well.
      writesRefused_ = true;
      outcome = "; 备份失败: " + copy.error + ", 本次运行不再写入存档";
    }
  }
  Log::Error("[{}] 读取失败 key={}: {}; 使用默认值{}", tag_, key, message, outcome);
}

void SaveStore::HandleBadFile(const std::string& reason) {
  // The connection is closed before its file is copied and removed. If a batch had begun, Close
  // also marks it failed, so its later saves are dropped instead of landing partly in a fresh
  // file.
  Close();
  SaveFileBackup::Result copy = SaveFileBackup::CopyAside(file_, clock_());
  // The short-circuit matters: the original is removed only once its copy has succeeded.
  if (!copy.ok || !SaveFileBackup::Remove(file_)) {
    writesRefused_ = openRefused_ = true;
    Log::Error("[{}] 存档文件无法读取: {}: {}; {}, 原文件保持不动, 本次运行不再写入存档", tag_, file_.string(), reason,
               copy.ok ? "无法移走原文件" : "备份失败: " + copy.error);
    return;
  }
  // The next save starts a fresh database.
  Log::Error("[{}] 存档文件无法读取: {}: {}; 已备份为 {}, 从默认值开始", tag_, file_.string(), reason,
             copy.copy.string());
}

}  // namespace engine
