/*
 * Keeps one user's profile and signed-in flag as JSON on disk. Load checks the whole file before
 * returning anything and has an unusable one copied aside; if that copy fails, it blocks later
 * saves through this object. Save writes and flushes a temporary file, then renames it over the
 * real one, so a failed write leaves the previous profile in place.
 */
#include "engine/platform/ProfileFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/platform/PlatformFileError.h"
#include "engine/platform/PlatformJsonFile.h"
#include "engine/save/SaveFileBackup.h"

namespace engine::platform {
namespace {

namespace fs = std::filesystem;

ProfileFile::Stored Read(const PlatformJsonFile& json) {
  const auto& root = json.Root();
  json.Object(root, "", {"openid", "username", "nickname", "signedIn"});
  // The checks for presence must come before the reads below: operator[] on a const JSON object
  // has no defined result for an absent key.
  for (const char* key : {"openid", "username", "nickname", "signedIn"})
    if (!root.contains(key)) json.Fail(key, "is missing");
  ProfileFile::Stored stored;
  stored.profile.openid = json.Text(root["openid"], "openid");
  if (!ProfileFile::IsOpenid(stored.profile.openid)) json.Fail("openid", "must be 32 lowercase hex digits");
  stored.profile.username = json.Text(root["username"], "username");
  stored.profile.nickname = json.Text(root["nickname"], "nickname");
  if (!root["signedIn"].is_boolean()) json.Fail("signedIn", "must be true or false");
  stored.signedIn = root["signedIn"].get<bool>();
  return stored;
}

// Writes the text to `file` and puts it on the disk.
bool WriteFlushed(const fs::path& file, const std::string& text) {
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    // Closing before the test brings out errors from writing the last buffered bytes, such as a
    // full disk.
    out.close();
    if (!out) return false;
  }
  // The stream offers no file descriptor, so the file is opened again for fsync, which puts its
  // data on the disk before the caller renames it.
  int fd = ::open(file.c_str(), O_RDONLY);
  if (fd < 0) return false;
  bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

}  // namespace

ProfileFile::ProfileFile(fs::path folder, Clock clock) : folder_(std::move(folder)), clock_(std::move(clock)) {
  // An empty clock is replaced by the system clock, so Load can call it without a test.
  if (!clock_) clock_ = [] { return std::chrono::system_clock::now(); };
}

bool ProfileFile::IsOpenid(const std::string& text) {
  return text.size() == 32 &&
         std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

std::optional<ProfileFile::Stored> ProfileFile::Load() {
  std::error_code ec;
  // With the error code given, a path that cannot be examined counts as no profile instead of
  // throwing.
  if (folder_.empty() || !fs::exists(Path(), ec)) return std::nullopt;
  try {
    return Read(PlatformJsonFile(Path()));
  } catch (const PlatformFileError& e) {
    SaveFileBackup::Result copy = SaveFileBackup::CopyAside(Path(), clock_());
    if (copy.ok) {
      Log::Error("[Platform] the profile is unreadable ({}); it was copied aside as {} and signing in starts afresh",
                 e.what(), copy.copy.string());
    } else {
      // Without a copy, the bad file is the sole record of the old openid, so Save does nothing
      // from here on for this object.
      writesRefused_ = true;
      Log::Error("[Platform] the profile is unreadable ({}) and could not be copied aside ({}); it is left as it is "
                 "and nothing is written over it",
                 e.what(), copy.error);
    }
    return std::nullopt;
  }
}

void ProfileFile::Save(const Stored& stored) {
  if (folder_.empty() || writesRefused_) return;
  nlohmann::json j = {{"openid", stored.profile.openid},
                      {"username", stored.profile.username},
                      {"nickname", stored.profile.nickname},
                      {"signedIn", stored.signedIn}};
  fs::path temporary = Path();
  temporary += ".tmp";
  std::error_code ec;
  // The result is not looked at: if the folder is still absent, opening the temporary file fails
  // and is reported below.
  fs::create_directories(folder_, ec);
  // The rename runs only after a complete write, and the comma makes its error code the condition.
  // Both names are in the same folder, so the rename replaces the old file in one step.
  if (!WriteFlushed(temporary, j.dump(2) + "\n") || (fs::rename(temporary, Path(), ec), ec)) {
    fs::remove(temporary, ec);
    Log::Error("[Platform] the profile could not be written to {}", Path().string());
  }
}

}  // namespace engine::platform
