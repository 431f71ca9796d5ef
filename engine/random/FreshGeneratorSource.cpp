/*
 * Draws each number from a Mersenne Twister seeded for that draw alone, so no generator state
 * carries over from one draw to the next.
 */
#include "engine/random/FreshGeneratorSource.h"

#include <array>
#include <functional>
#include <random>
#include <stdexcept>
#include <string_view>

namespace engine {

std::uint64_t FreshGeneratorSource::FreshIdentifierHash() {
  // One device per thread, so threads share nothing here.
  static thread_local std::random_device device;
  std::array<std::uint32_t, 4> id{device(), device(), device(), device()};
  // Replaces bits 12 to 15 with 4: 0xabcd9123 becomes 0xabcd4123.
  id[1] = (id[1] & 0xffff0fffu) | 0x00004000u;  // version 4
  id[2] = (id[2] & 0x3fffffffu) | 0x80000000u;  // variant 1
  std::string_view bytes(reinterpret_cast<const char*>(id.data()), sizeof(id));
  return std::hash<std::string_view>{}(bytes);
}

int FreshGeneratorSource::Next(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) {
    if (maxExclusive == minInclusive) return minInclusive;
    throw std::invalid_argument("random draw with an upper bound below its lower bound");
  }
  std::mt19937_64 generator(FreshIdentifierHash());
  // The distribution includes both ends: Next(0, 3) picks 0, 1 or 2. Subtracting 1 cannot
  // overflow, since the upper bound is above the lower here.
  std::uniform_int_distribution<int> pick(minInclusive, maxExclusive - 1);
  return pick(generator);
}

double FreshGeneratorSource::NextDouble() {
  std::mt19937_64 generator(FreshIdentifierHash());
  return std::uniform_real_distribution<double>(0.0, 1.0)(generator);
}

}  // namespace engine
