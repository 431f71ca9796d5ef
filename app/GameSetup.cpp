#include "app/GameSetup.h"

std::filesystem::path GameSetup::ContentDir(const CommandLine& cl) {
  return cl.contentDir.empty() ? std::filesystem::path(GAME_DEFAULT_CONTENT_DIR) : std::filesystem::path(cl.contentDir);
}

std::unique_ptr<engine::Engine> GameSetup::MakeEngine(const CommandLine& cl) {
  engine::Engine::Options options;
  options.contentDir = ContentDir(cl);
  auto engine = std::make_unique<engine::Engine>(std::move(options));
  engine->GetScene().Load();
  return engine;
}
