#pragma once
#include <filesystem>
#include <memory>

#include "engine/app/App.h"
#include "engine/assets/Assets.h"
#include "engine/core/Loop.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/random/RandomSource.h"

namespace engine {

// Everything the game runs on, made and installed together: the scene and its loop, the assets of
// one content folder, the application services, the game platform's stand-ins and the randomness
// source. Tests make one with a fixture folder and scripted draws; the executable makes one from its
// command line.
class Engine {
 public:
  struct Options {
    std::filesystem::path contentDir;
    App::Options app;
    // Null keeps the game's own way of drawing.
    std::unique_ptr<RandomSource> random;
    platform::Platform::Options platform;
  };

  explicit Engine(Options options);
  ~Engine();

  Scene& GetScene() { return scene_; }
  Loop& GetLoop() { return loop_; }
  Assets& GetAssets() { return assets_; }
  App& GetApp() { return app_; }
  platform::Platform& GetPlatform() { return platform_; }

 private:
  Scene scene_;
  Loop loop_;
  Assets assets_;
  App app_;
  platform::Platform platform_;
  std::unique_ptr<RandomSource> previousRandom_;
};

}  // namespace engine
