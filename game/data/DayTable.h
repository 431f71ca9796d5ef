#pragma once
#include <vector>

namespace Data {

// One day's energy row of the old-format day table ("Json/Town/day"), keyed by the day.
struct DayTable {
  // The energy the day starts with.
  int PsLimit = 0;
  // Two-value ranges.
  std::vector<int> PsConsume;
  std::vector<int> ChangeValue;
};

}  // namespace Data
