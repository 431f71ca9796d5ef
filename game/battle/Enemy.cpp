/*
 * Runs the inherited CopyAs for enemies; the copy's UnitID is 0.
 */
#include "game/battle/Enemy.h"

namespace Battle {

Enemy Enemy::Copy() const { return CopyAs<Enemy>(); }

}  // namespace Battle
