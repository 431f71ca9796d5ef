#pragma once
#include <chrono>
#include <filesystem>
#include <string>

namespace engine {

// Copies a save file aside before the store gives up on what it holds, so the player's bytes
// survive whatever the game writes next. The copy is named after the file plus ".bad-" and the
// local time ("SaveFile.kv3.bad-20261227-164501", then "-1", "-2", ... if that name is taken);
// a journal lying beside the file is copied with it under the copy's name, so the pair still
// opens as it was.
class SaveFileBackup {
 public:
  struct Result {
    bool ok = false;
    std::filesystem::path copy;  // where the file went, when ok
    std::string error;           // why not, otherwise
  };

  // Copies `file` (and its journal) and flushes the copies to disk. On failure nothing of the
  // attempt is left behind and the original is untouched.
  static Result CopyAside(const std::filesystem::path& file, std::chrono::system_clock::time_point now);

  // Removes the file together with its journal and shared-memory side files; false when the file
  // itself is still there afterwards.
  static bool Remove(const std::filesystem::path& file);

  // "20261227-164501" in local time.
  static std::string Stamp(std::chrono::system_clock::time_point now);
};

}  // namespace engine
