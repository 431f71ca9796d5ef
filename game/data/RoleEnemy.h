#pragma once
#include <array>
#include <string>
#include <vector>

#include "game/battle/Enemy.h"

namespace Data::RoleData {

// One enemy of the enemy table, keyed by enemy id: its unit of base attributes, its picture, the
// buffs its attacks may give ({buff id, chance in percent}) and what it may drop (loot qualities,
// 0 for nothing, each with its chance in percent).
struct Enemy {
  std::string Name;
  Battle::Enemy Data;
  std::string Icon;
  std::vector<std::array<int, 2>> AttackBuff;
  std::vector<int> Drop;
  std::vector<int> DropProbability;
};

}  // namespace Data::RoleData
