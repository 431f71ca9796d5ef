#pragma once
#include <cstdint>

#include "game/data/EnumNames.h"

namespace Battle {

// An attribute field type of the story actions, limited to combat values that equipment carries.
// Same numbers as BattleAttr.
#define GAME_BATTLE_ATTR_FSM_EQUIP_POINT(X) \
  X(空值, 0)                                \
  X(防御, 2007)                             \
  X(生命值, 2009)                           \
  X(攻击力, 2010)                           \
  X(攻速, 2013)                             \
  X(命中, 2014)                             \
  X(闪避, 2015)                             \
  X(暴击, 2016)                             \
  X(暴击回避, 2017)
GAME_NAMED_ENUM(BattleAttrFsmEquipPoint, GAME_BATTLE_ATTR_FSM_EQUIP_POINT)
#undef GAME_BATTLE_ATTR_FSM_EQUIP_POINT

}  // namespace Battle
