#include "app/GameSetup.h"

#include "engine/log/ConsoleSink.h"
#include "engine/log/Log.h"
#include "game/scene/GameScene.h"

std::filesystem::path GameSetup::ContentDir(const CommandLine& cl) {
  return cl.contentDir.empty() ? std::filesystem::path(GAME_DEFAULT_CONTENT_DIR) : std::filesystem::path(cl.contentDir);
}

std::unique_ptr<engine::Engine> GameSetup::MakeEngine(const CommandLine& cl) {
  static bool consoleLog = false;
  if (!consoleLog) {
    engine::Log::AddSink(std::make_shared<engine::ConsoleSink>());
    consoleLog = true;
  }
  engine::Engine::Options options;
  options.contentDir = ContentDir(cl);
  if (const char* web = std::getenv("GAME_WEB_ADDRESS")) options.app.webAddress = web;
  auto engine = std::make_unique<engine::Engine>(std::move(options));
  GameScene::Build(engine->GetScene());
  engine->GetScene().Load();
  return engine;
}
