#pragma once
#include <memory>

#include "engine/random/RandomSource.h"

namespace engine {

// The game's one randomness service. In play it draws from FreshGeneratorSource; tests install a
// scripted source.
class Random {
 public:
  static int Next(int minInclusive, int maxExclusive);
  static double NextDouble();
  // Installs a source; returns the previous one. Null puts the game's own way back.
  static std::unique_ptr<RandomSource> Install(std::unique_ptr<RandomSource> source);
  static RandomSource& Source();
};

}  // namespace engine
