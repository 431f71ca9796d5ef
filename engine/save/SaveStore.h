#pragma once
#include <chrono>
#include <exception>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/save/OrderedMapJson.h"
#include "engine/save/SaveFormat.h"
#include "engine/save/SaveWriter.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The game's key/value save file: one SQLite database, "SaveFile.kv3", in a folder the caller
// names. Each key holds one value as JSON text: numbers, flags and texts as they are, lists and
// maps with every element in order, records member by member under their member names, all in
// SaveFormat's form, written straight from the value and read back strictly.
//
// Every save outside a batch is its own transaction; the saves of a SaveBatch reach the file
// together or not at all. The file uses a rollback journal with full syncs, so a process killed
// mid-write leaves the old state (the journal is rolled back at the next open), and between
// writes the one file holds the whole state.
//
// Nothing throws out of the store. A failed write is logged at error level with the key and the
// database's message, and later saves still run; inside a batch it loses the whole batch. The file
// is checked whole when it is opened. A file that is no readable database, or a value that cannot
// be read as its type, is first copied aside ("SaveFile.kv3.bad-<time>", once per process); then
// the store goes on from the defaults (for a bad file the next save starts a fresh database). If
// the copy fails, the player's file is left untouched and nothing more is written to it in this
// process.
//
// The file is created by the first save, not by opening or loading, so FileExists tells whether
// anything was ever saved. Main thread only.
class SaveStore {
 public:
  using Clock = std::function<std::chrono::system_clock::time_point()>;
  static constexpr const char* kFileName = "SaveFile.kv3";

  // `tag` heads the store's log lines ("[GameSave] 保存失败 ..."); `clock` stamps the names of
  // copies set aside (the real clock when empty). Nothing is opened yet.
  explicit SaveStore(std::filesystem::path folder, std::string tag = "SaveStore", Clock clock = {});
  ~SaveStore();
  SaveStore(const SaveStore&) = delete;
  SaveStore& operator=(const SaveStore&) = delete;

  // The per-user data folder of the application: $XDG_DATA_HOME/<appFolder>, else
  // ~/.local/share/<appFolder>.
  static std::filesystem::path DefaultFolder(const std::string& appFolder);

  const std::filesystem::path& FilePath() const { return file_; }
  // Whether the save file is on disk.
  bool FileExists() const;

  // Replaces what the key held, with the value's text in SaveFormat's form. A key whose text is
  // the one the last save that reached this very file gave it is not written again (what the
  // store remembers of those saves is dropped whenever it opens or closes the file, copies it
  // aside or starts a fresh one, and when a write or a batch fails). While the store has the file
  // open it takes itself for the file's only writer.
  void Save(const std::string& key, const nlohmann::json& value);
  template <class T>
  void Save(const std::string& key, const T& value) {
    SaveWriter writer;
    try {
      SaveFormat<T>::Write(writer, value);
    } catch (const std::exception& e) {
      FailEncoding(key, e.what());
      return;
    }
    Write(key, writer);
  }

  // The stored value, or no value when the key is absent or its text is unreadable (reported).
  std::optional<nlohmann::json> LoadJson(const std::string& key);
  // The stored value as T; `defaultValue` when the key is absent or the value is not exactly a T
  // (SaveFormat's strict reading; reported with the key and the place in the value).
  template <class T>
  T Load(const std::string& key, const T& defaultValue) {
    std::optional<nlohmann::json> j = LoadJson(key);
    if (!j) return defaultValue;
    try {
      T value = defaultValue;
      SaveFormat<T>::Read(*j, value);
      return value;
    } catch (const std::exception& e) {
      std::string_view message = e.what();
      if (message.starts_with('.')) message.remove_prefix(1);  // "PH: ..." for a member of the value itself
      ReportBadValue(key, std::string(message));
      return defaultValue;
    }
  }

  // The saves between BeginBatch and the matching EndBatch go in one transaction, committed by
  // the outermost EndBatch(true). EndBatch(false), or any save of the batch failing, rolls the
  // whole batch back. Returns whether the batch reached the file. SaveBatch does this for a scope.
  void BeginBatch();
  bool EndBatch(bool commit);

 private:
  struct Failure {
    int code = 0;
    std::string message;
  };

  bool Open(bool create, std::string& error);
  std::optional<Failure> Setup();
  void Close();
  std::optional<Failure> Exec(const char* sql);
  Failure LastFailure(int code) const;
  void Write(const std::string& key, SaveWriter& writer);
  std::optional<Failure> Put(const std::string& key, const std::string& text);
  // Whether the file holds exactly this text for the key (or will, when the running batch commits).
  bool Unchanged(const std::string& key, const std::string& text) const;
  void Forget();
  void FailEncoding(const std::string& key, const std::string& message);
  void FailWrite(const std::string& key, const std::string& message);
  void ReportBadValue(const std::string& key, const std::string& message);
  void HandleBadFile(const std::string& reason);

  std::filesystem::path folder_;
  std::filesystem::path file_;
  std::string tag_;
  Clock clock_;

  sqlite3* db_ = nullptr;
  sqlite3_stmt* select_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;

  // Set when the file could not be copied aside: it is never written again by this store; and
  // for a bad file not opened again either.
  bool writesRefused_ = false;
  bool openRefused_ = false;
  bool copiedAside_ = false;

  int batchDepth_ = 0;
  bool batchBegun_ = false;  // the transaction is open (begun by the batch's first save)
  bool batchFailed_ = false;
  int batchKeys_ = 0;

  // The text of each key as the last save that reached the file left it, and the texts the
  // running batch has written so far (theirs once it commits).
  std::unordered_map<std::string, std::string> written_;
  std::unordered_map<std::string, std::string> pending_;
};

}  // namespace engine
