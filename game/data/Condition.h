#pragma once
#include <vector>

#include "game/data/ConditionGroup.h"

namespace Data {

// A parsed table condition: its terms, joined by any (Or) or all; the town condition table adds
// the results for held and failed and a limit on how often it is used (0: none).
struct Condition {
  bool Or = false;
  std::vector<ConditionGroup> Group;
  int True = 0;
  int False = 0;
  int Limit = 0;
};

}  // namespace Data
