#pragma once
#include <functional>

#include "app/CommandLine.h"

namespace engine {
class Engine;
}

// Runs the game without a window: builds the scene, then hands it to the automation console.
class HeadlessRunner {
 public:
  // Runs once the console has finished (the screenshot); its result is the exit code.
  using AfterScript = std::function<int(engine::Engine&)>;

  static int Run(const CommandLine& cl, const AfterScript& afterScript = {});
};
