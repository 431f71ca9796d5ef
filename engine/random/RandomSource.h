#pragma once

namespace engine {

// Where the game's random draws come from. Integer draws have an exclusive upper bound.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual int Next(int minInclusive, int maxExclusive) = 0;
  // A number in [0, 1).
  virtual double NextDouble() = 0;
};

}  // namespace engine
