#pragma once

namespace Battle {

// The side of an entry of the battle's action order.
enum class SpeedObject {
  Nil = 0,
  Player = 1,  // the protagonist
  Figure = 2,  // a partner
  Enemy = 3,
};

}  // namespace Battle
