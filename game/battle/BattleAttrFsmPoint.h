#pragma once
#include <cstdint>

#include "game/data/EnumNames.h"

namespace Battle {

// The attribute field type of the story actions that test, raise or lower an attribute. Same
// numbers as BattleAttr; there is no day (2012), return power (2023) or maximum health (2024) here.
#define GAME_BATTLE_ATTR_FSM_POINT(X) \
  X(空值, 0)                          \
  X(体质, 2000)                       \
  X(力量, 2001)                       \
  X(灵巧, 2002)                       \
  X(魅力, 2003)                       \
  X(智慧, 2004)                       \
  X(幸运, 2005)                       \
  X(体力, 2006)                       \
  X(防御, 2007)                       \
  X(好感, 2008)                       \
  X(生命值, 2009)                     \
  X(攻击力, 2010)                     \
  X(诅咒值, 2011)                     \
  X(攻速, 2013)                       \
  X(命中, 2014)                       \
  X(闪避, 2015)                       \
  X(暴击, 2016)                       \
  X(暴击回避, 2017)                   \
  X(格挡, 2018)                       \
  X(穿透, 2019)                       \
  X(吸血, 2020)                       \
  X(重伤, 2021)                       \
  X(金币, 2022)
GAME_NAMED_ENUM(BattleAttrFsmPoint, GAME_BATTLE_ATTR_FSM_POINT)
#undef GAME_BATTLE_ATTR_FSM_POINT

}  // namespace Battle
