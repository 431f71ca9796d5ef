#pragma once
#include <filesystem>
#include <memory>

#include "app/CommandLine.h"
#include "app/GameSession.h"

// What every way of running the game starts with: the save file in the player's folder (or
// --save-dir), and the engine on the content folder that the command line names, with the game's
// scene built and loaded.
class GameSetup {
 public:
  // The folder of the player's data under the per-user data folder.
  static constexpr const char* AppFolder = "abyss-frontier";

  static std::filesystem::path ContentDir(const CommandLine& cl);
  static std::filesystem::path SaveDir(const CommandLine& cl);
  // The platform's settings file: $GAME_PLATFORM_SETTINGS, else the repository's settings/platform.json.
  static std::filesystem::path PlatformSettingsFile();
  // Throws engine::platform::PlatformFileError when a platform file cannot be used.
  static std::unique_ptr<GameSession> Start(const CommandLine& cl);
};
