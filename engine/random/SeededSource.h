#pragma once
#include <cstdint>
#include <random>

#include "engine/random/RandomSource.h"

namespace engine {

// Every draw from one generator seeded once, so that a run repeats exactly (the console's
// --seed). Integer draws are taken from the generator's raw output by rejection, not through a
// library distribution, so the same seed gives the same draws with every compiler and library.
class SeededSource : public RandomSource {
 public:
  explicit SeededSource(std::uint64_t seed);
  int Next(int minInclusive, int maxExclusive) override;
  double NextDouble() override;

 private:
  std::mt19937_64 generator_;
};

}  // namespace engine
