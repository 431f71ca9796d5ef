#pragma once
#include <cstdint>

#include "engine/random/RandomSource.h"

namespace engine {

// The game's way of drawing: every draw makes a new generator seeded from the hash of a fresh
// globally unique identifier, and draws once from it.
class FreshGeneratorSource : public RandomSource {
 public:
  int Next(int minInclusive, int maxExclusive) override;
  double NextDouble() override;

  // A fresh random (version 4) identifier's hash.
  static std::uint64_t FreshIdentifierHash();
};

}  // namespace engine
