#pragma once
#include <climits>

namespace Battle {

// A timed modifier on one unit: the buff table row it comes from and the rounds it has left
// (-1: it never runs out).
struct Buff {
  int Round = INT_MIN;
  int BuffID = INT_MIN;
};

}  // namespace Battle
