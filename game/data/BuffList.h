#pragma once
#include <climits>

namespace Data {

// A buff held by a unit in the battle's per-unit buff table: the buff id and its rounds left.
struct BuffList {
  int BuffID = INT_MIN;
  int Round = 0;
};

}  // namespace Data
