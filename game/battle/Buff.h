#pragma once
#include <climits>

namespace Battle {

// A timed modifier on one unit: the buff table row it comes from and the rounds it has left
// (-1: it never runs out).
struct Buff {
  int Round = INT_MIN;
  int BuffID = INT_MIN;

  // One round has passed: the rounds left go down by one, to 0 at the least (a buff at 0 has run
  // out); -1 stays.
  void NextRound() {
    if (Round != -1) Round = Round > 0 ? Round - 1 : 0;
  }
};

}  // namespace Battle
