/*
 * Forwards draws to one process-wide source, which Install can swap for another.
 */
#include "engine/random/Random.h"

#include "engine/random/FreshGeneratorSource.h"

namespace engine {
namespace {

// Built on first use, so a draw during static initialization already finds a source.
std::unique_ptr<RandomSource>& Installed() {
  static std::unique_ptr<RandomSource> source = std::make_unique<FreshGeneratorSource>();
  return source;
}

}  // namespace

int Random::Next(int minInclusive, int maxExclusive) { return Source().Next(minInclusive, maxExclusive); }

double Random::NextDouble() { return Source().NextDouble(); }

std::unique_ptr<RandomSource> Random::Install(std::unique_ptr<RandomSource> source) {
  // Null puts the default back. The swap returns the previous source, which the caller can install
  // again.
  if (!source) source = std::make_unique<FreshGeneratorSource>();
  std::swap(Installed(), source);
  return source;
}

RandomSource& Random::Source() { return *Installed(); }

}  // namespace engine
