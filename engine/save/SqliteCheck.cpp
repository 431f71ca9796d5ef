#include "engine/save/SqliteCheck.h"

#include <sqlite3.h>

namespace engine {

bool SqliteCheck::IsCorruption(int code) {
  // Extended codes keep the primary code in their low byte: SQLITE_CORRUPT_VTAB, 267, masks to 11,
  // which is SQLITE_CORRUPT.
  int primary = code & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

int SqliteCheck::QuickCheck(sqlite3* db, std::string& text) {
  sqlite3_stmt* check = nullptr;
  int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr);
  text.clear();
  if (rc == SQLITE_OK && (rc = sqlite3_step(check)) == SQLITE_ROW) {
    if (const unsigned char* verdict = sqlite3_column_text(check, 0)) text = reinterpret_cast<const char*>(verdict);
    rc = SQLITE_OK;
  }
  if (rc != SQLITE_OK) text = sqlite3_errmsg(db);  // read before finalising, which may reset it
  sqlite3_finalize(check);
  return rc;
}

}  // namespace engine
