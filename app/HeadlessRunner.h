#pragma once
#include "app/CommandLine.h"

// Runs the game without a window: builds the scene, then hands it to the automation console.
class HeadlessRunner {
 public:
  static int Run(const CommandLine& cl);
};
