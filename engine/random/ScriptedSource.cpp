/*
 * Int and Fraction append to one shared queue, and Next and NextDouble take from its front, so a
 * script must list integers and fractions in the exact order the code under test draws them. A
 * value of the wrong type at the front throws and stays queued.
 */
#include "engine/random/ScriptedSource.h"

#include <stdexcept>
#include <string>

namespace engine {

ScriptedSource& ScriptedSource::Int(int value) {
  draws_.emplace_back(value);
  return *this;
}

ScriptedSource& ScriptedSource::Fraction(double value) {
  draws_.emplace_back(value);
  return *this;
}

int ScriptedSource::Next(int minInclusive, int maxExclusive) {
  const std::string asked = "[" + std::to_string(minInclusive) + ", " + std::to_string(maxExclusive) + ")";
  if (draws_.empty() || !std::holds_alternative<int>(draws_.front()))
    throw std::logic_error("scripted draws: no integer scripted for a draw in " + asked);
  int v = std::get<int>(draws_.front());
  draws_.pop_front();
  // For an empty range such as [3, 3) a scripted 3 is accepted, matching SeededSource, which
  // returns the lower bound there.
  bool emptyRange = maxExclusive == minInclusive && v == minInclusive;
  if (!emptyRange && (v < minInclusive || v >= maxExclusive))
    throw std::logic_error("scripted draws: " + std::to_string(v) + " lies outside " + asked);
  return v;
}

double ScriptedSource::NextDouble() {
  if (draws_.empty() || !std::holds_alternative<double>(draws_.front()))
    throw std::logic_error("scripted draws: no fraction scripted");
  double v = std::get<double>(draws_.front());
  draws_.pop_front();
  return v;
}

}  // namespace engine
