#pragma once

namespace Battle {

// The pace of the fights that advance on the fixed step (the expedition's battle and the
// colosseum's duels): one action every limit + 1 fixed steps, 41 normally and 11 in fast mode.
// Switching the mode keeps the count, so a count already above the new limit acts at the next step.
class FixedStepCounter {
 public:
  static constexpr int NormalLimit = 40;
  static constexpr int FastLimit = 10;

  bool _fastBattleSpeed = false;
  // Fixed steps to wait between two actions, minus one.
  int _fixedMax = NormalLimit;
  // Fixed steps counted since the last action.
  int _fixedUp = 0;

  // Toggles fast mode and sets the limit to match; the new state.
  bool ChangeSpeed();
  // Counts one fixed step: true, with the count back to 0, when the action is due.
  bool CountStep();
};

}  // namespace Battle
