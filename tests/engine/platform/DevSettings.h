#pragma once
#include <filesystem>

// The repository's platform settings with their development values, for tests that start the
// platform the way the game does.
inline std::filesystem::path DevPlatformSettings() {
  return std::filesystem::path(GAME_CONTENT_DIR).parent_path() / "settings" / "platform.json";
}
