/*
 * Prices a point on a power curve, kept within int.
 */
#include "game/state/NumberSys.h"

#include <cmath>
#include <limits>

namespace Sys {

int NumberSys::NextLevelSoulConsume(int level) {
  double cost = std::ceil(std::pow(static_cast<double>(level), SoulConsumeCoefficient) + SoulConsumeParameter);
  constexpr double kMax = std::numeric_limits<int>::max();
  // Compared before the cast, because converting a double beyond int is undefined.
  return cost >= kMax ? std::numeric_limits<int>::max() : static_cast<int>(cost);
}

}  // namespace Sys
