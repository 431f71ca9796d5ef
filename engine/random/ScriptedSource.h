#pragma once
#include <deque>
#include <variant>

#include "engine/random/RandomSource.h"

namespace engine {

// Draws given in advance, for tests and scripted runs: each integer draw takes the next scripted
// integer (which must lie in the asked range), each fractional draw the next scripted fraction.
// Running out of script, or a draw outside its range, is an error that names the draw.
class ScriptedSource : public RandomSource {
 public:
  ScriptedSource& Int(int value);
  ScriptedSource& Fraction(double value);
  int Next(int minInclusive, int maxExclusive) override;
  double NextDouble() override;
  std::size_t Remaining() const { return draws_.size(); }

 private:
  std::deque<std::variant<int, double>> draws_;
};

}  // namespace engine
