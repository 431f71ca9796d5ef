#pragma once
#include <string>

namespace Data {

// One achievement of the achievement table, keyed by achievement id: the points it is worth.
// Reward is read from the table; nothing uses it.
struct AchTable {
  std::string Name;
  int Point = 0;
  std::string Description;
  int Reward = 0;
};

}  // namespace Data
