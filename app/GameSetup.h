#pragma once
#include <filesystem>
#include <memory>

#include "app/CommandLine.h"
#include "engine/Engine.h"

// What every way of running the game starts with: the engine on the content folder that the
// command line names, with its scene built and loaded.
class GameSetup {
 public:
  static std::filesystem::path ContentDir(const CommandLine& cl);
  static std::unique_ptr<engine::Engine> MakeEngine(const CommandLine& cl);
};
