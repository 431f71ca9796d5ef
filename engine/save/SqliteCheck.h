#pragma once
#include <string>

struct sqlite3;

namespace engine {

// What the game's SQLite files (the save file, the local leaderboard) share in telling a damaged
// file from other failures.
class SqliteCheck {
 public:
  // Whether a result code says the file is no database, or a damaged one.
  static bool IsCorruption(int code);

  // Reads every page ("PRAGMA quick_check"), so a truncated or scribbled file shows at its opening
  // rather than halfway through a read. Returns SQLITE_OK with the verdict in `text` ("ok" for a
  // whole file), or the failing code with the connection's message in `text`.
  static int QuickCheck(sqlite3* db, std::string& text);
};

}  // namespace engine
