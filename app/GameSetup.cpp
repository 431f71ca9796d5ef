/*
 * Settles where content, saves and platform settings lie, then packs these into the engine's
 * options and creates the session. A folder named on the command line wins over the default, and
 * an empty string counts as not given.
 */
#include "app/GameSetup.h"

#include <cstdlib>
#include <memory>

#include "engine/log/ConsoleSink.h"
#include "engine/log/Log.h"
#include "engine/random/SeededSource.h"
#include "game/state/GameSave.h"

std::filesystem::path GameSetup::ContentDir(const CommandLine& cl) {
  return cl.contentDir.empty() ? std::filesystem::path(GAME_DEFAULT_CONTENT_DIR) : std::filesystem::path(cl.contentDir);
}

std::filesystem::path GameSetup::SaveDir(const CommandLine& cl) {
  return cl.saveDir.empty() ? engine::SaveStore::DefaultFolder(AppFolder) : std::filesystem::path(cl.saveDir);
}

std::filesystem::path GameSetup::PlatformSettingsFile() {
  const char* file = std::getenv("GAME_PLATFORM_SETTINGS");
  // A variable that is set but empty falls back to the default file, too.
  return file && *file ? std::filesystem::path(file) : std::filesystem::path(GAME_DEFAULT_SETTINGS_DIR) / "platform.json";
}

std::unique_ptr<GameSession> GameSetup::Start(const CommandLine& cl) {
  // The flag lasts for the whole process, so a second Start does not add a second console sink.
  static bool consoleLog = false;
  if (!consoleLog) {
    engine::Log::AddSink(std::make_shared<engine::ConsoleSink>());
    consoleLog = true;
  }
  engine::Engine::Options options;
  options.contentDir = ContentDir(cl);
  options.platform.saveFolder = SaveDir(cl);
  options.platform.settingsFile = PlatformSettingsFile();
  options.platform.outcomesFile = cl.platform;
  // The start-up's own draws repeat too; the console's scripted draws still take over while queued.
  if (cl.seed) options.random = std::make_unique<engine::SeededSource>(*cl.seed);
  // Unlike the settings file's variable, one that is set but empty still replaces the default
  // here.
  if (const char* web = std::getenv("GAME_WEB_ADDRESS")) options.app.webAddress = web;
  // The store gets the same folder as options.platform.saveFolder, since both come from SaveDir.
  return std::make_unique<GameSession>(std::make_unique<engine::SaveStore>(SaveDir(cl), Data::GameSave::Tag),
                                       std::move(options));
}
