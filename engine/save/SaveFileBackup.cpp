/*
 * Copies a database file and the side files SQLite may need to recover it under a free,
 * time-stamped name, and removes the original as a separate step. CopyAside gathers the pairs
 * first, then copies and flushes them one by one, undoing its copies at the first error. Callers
 * should run Remove only after CopyAside reports ok, since nothing in Remove checks that a copy
 * exists.
 */
#include "engine/save/SaveFileBackup.h"

#include <array>
#include <ctime>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Files the database keeps beside the main one while it writes.
constexpr std::array<const char*, 2> kCopiedSides{"-journal", "-wal"};
// The -shm file is removed but not copied, because SQLite can rebuild that index from the -wal
// file.
constexpr std::array<const char*, 3> kAllSides{"-journal", "-wal", "-shm"};

fs::path WithSuffix(const fs::path& file, const std::string& suffix) { return fs::path(file.string() + suffix); }

// Puts a fresh copy on the disk before the original may be removed.
std::error_code Flush(const fs::path& file) {
  int fd = ::open(file.c_str(), O_RDONLY);
  if (fd < 0) return {errno, std::generic_category()};
  std::error_code ec;
  // The error is read from errno before close, which may overwrite it.
  if (::fsync(fd) != 0) ec = {errno, std::generic_category()};
  ::close(fd);
  return ec;
}

// The first "<base>", "<base>-1", ... that neither a copy nor its journal uses yet.
fs::path FreeName(const std::string& base) {
  // A stray side file also makes a name taken, since SQLite would pair it with the new copy. With
  // "x" and "x-1-wal" present, the result is "x-2".
  fs::path candidate = base;
  for (int n = 1;; ++n) {
    std::error_code ec;
    bool taken = fs::exists(candidate, ec);
    for (const char* side : kCopiedSides) taken = taken || fs::exists(WithSuffix(candidate, side), ec);
    if (!taken) return candidate;
    candidate = base + "-" + std::to_string(n);
  }
}

}  // namespace

std::string SaveFileBackup::Stamp(std::chrono::system_clock::time_point now) {
  std::time_t t = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

SaveFileBackup::Result SaveFileBackup::CopyAside(const fs::path& file, std::chrono::system_clock::time_point now) {
  Result result;
  result.copy = FreeName(file.string() + ".bad-" + Stamp(now));
  std::vector<std::pair<fs::path, fs::path>> pairs{{file, result.copy}};
  std::error_code ec;
  for (const char* side : kCopiedSides) {
    fs::path from = WithSuffix(file, side);
    if (fs::exists(from, ec)) pairs.emplace_back(from, WithSuffix(result.copy, side));
  }
  std::vector<fs::path> made;
  for (const auto& [from, to] : pairs) {
    fs::copy_file(from, to, fs::copy_options::none, ec);
    if (!ec) {
      made.push_back(to);
      ec = Flush(to);
    }
    if (ec) {
      result.error = ec.message();
      std::error_code ignored;
      fs::remove(to, ignored);  // a partial copy must not pass for a backup
      for (const auto& m : made) fs::remove(m, ignored);
      return result;
    }
  }
  result.ok = true;
  return result;
}

bool SaveFileBackup::Remove(const fs::path& file) {
  std::error_code ec;
  fs::remove(file, ec);
  // Only the main file decides the result, and a file that was already absent counts as gone,
  // since removing it sets no error.
  bool gone = !ec;
  for (const char* side : kAllSides) fs::remove(WithSuffix(file, side), ec);
  return gone;
}

}  // namespace engine
