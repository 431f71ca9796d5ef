#pragma once
#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

namespace fuzzing {

// An empty folder of this process for a fuzz target's files, "<name>-<pid>", in memory where the
// system has a memory file system (the targets write files for every input), else in the
// temporary folder. The caller removes it when done.
inline std::filesystem::path ScratchFolder(const std::string& name) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
  fs::path folder = base / (name + "-" + std::to_string(::getpid()));
  fs::remove_all(folder, ec);
  fs::create_directories(folder);
  return folder;
}

}  // namespace fuzzing
