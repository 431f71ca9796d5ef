#include "engine/random/SeededSource.h"

#include <limits>
#include <stdexcept>

namespace engine {

SeededSource::SeededSource(std::uint64_t seed) : generator_(seed) {}

int SeededSource::Next(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) {
    if (maxExclusive == minInclusive) return minInclusive;
    throw std::invalid_argument("random draw with an upper bound below its lower bound");
  }
  const std::uint64_t range = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  // The largest multiple of the range the generator can give: draws at or above it would favour
  // the low values.
  const std::uint64_t limit = std::numeric_limits<std::uint64_t>::max() - std::numeric_limits<std::uint64_t>::max() % range;
  std::uint64_t draw = generator_();
  while (draw >= limit) draw = generator_();
  return static_cast<int>(static_cast<std::int64_t>(minInclusive) + static_cast<std::int64_t>(draw % range));
}

double SeededSource::NextDouble() {
  // The top 53 bits, as a fraction of 2^53.
  return static_cast<double>(generator_() >> 11) * 0x1.0p-53;
}

}  // namespace engine
