#pragma once
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include <sqlite3.h>

#include "engine/save/SaveStore.h"
#include "fuzz/ScratchFolder.h"

namespace fuzzing {

// A save store over a file in a scratch folder, for a fuzz target, and a second connection to
// that file that writes a key's value text straight into the store's table, as no save of the game
// would: the way a damaged or hand-edited file holds it. Any failure to set this up aborts.
class ScratchStore {
 public:
  explicit ScratchStore(const std::string& name) : folder_(ScratchFolder(name)) {
    store_ = std::make_unique<engine::SaveStore>(folder_, name);
    store_->Save("Game.Version", std::string(name));  // makes the file and its table
    if (sqlite3_open_v2(store_->FilePath().c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK ||
        sqlite3_exec(db_, "PRAGMA synchronous=OFF", nullptr, nullptr, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db_,
                           "INSERT INTO kv(key, value) VALUES(?1, ?2) "
                           "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                           -1, &write_, nullptr) != SQLITE_OK)
      Abort("cannot open the save file");
  }
  ~ScratchStore() {
    sqlite3_finalize(write_);
    sqlite3_close_v2(db_);
    store_.reset();
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }
  ScratchStore(const ScratchStore&) = delete;
  ScratchStore& operator=(const ScratchStore&) = delete;

  engine::SaveStore& Store() { return *store_; }

  // Replaces the key's value text with these bytes, whatever they are.
  void WriteRaw(const std::string& key, const std::string& text) {
    sqlite3_bind_text(write_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_text(write_, 2, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    int rc = sqlite3_step(write_);
    sqlite3_reset(write_);
    if (rc != SQLITE_DONE) Abort("cannot write a value");
  }

 private:
  [[noreturn]] void Abort(const char* what) const {
    std::fprintf(stderr, "%s: %s: %s\n", store_->FilePath().c_str(), what, sqlite3_errmsg(db_));
    std::abort();
  }

  std::filesystem::path folder_;
  std::unique_ptr<engine::SaveStore> store_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* write_ = nullptr;
};

}  // namespace fuzzing
