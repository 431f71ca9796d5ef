/*
 * Counts fixed steps against a switchable limit: at 10, ten calls return false and the eleventh
 * resets and returns true.
 */
#include "game/battle/FixedStepCounter.h"

namespace Battle {

bool FixedStepCounter::ChangeSpeed() {
  _fastBattleSpeed = !_fastBattleSpeed;
  _fixedMax = _fastBattleSpeed ? FastLimit : NormalLimit;
  return _fastBattleSpeed;
}

bool FixedStepCounter::CountStep() {
  if (_fixedUp < _fixedMax) {
    ++_fixedUp;
    return false;
  }
  _fixedUp = 0;
  return true;
}

}  // namespace Battle
