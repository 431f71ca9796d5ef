#pragma once
#include <cstdint>

#include "game/data/EnumNames.h"

namespace Battle {

// An attribute field type of the story actions, with every attribute. Same numbers as BattleAttr (so
// a value converts by its number), with the Chinese member names that the templates write.
#define GAME_BATTLE_ATTR_FSM(X) \
  X(空值, 0)                    \
  X(体质, 2000)                 \
  X(力量, 2001)                 \
  X(灵巧, 2002)                 \
  X(魅力, 2003)                 \
  X(智慧, 2004)                 \
  X(幸运, 2005)                 \
  X(体力, 2006)                 \
  X(防御, 2007)                 \
  X(好感度, 2008)               \
  X(当前生命值, 2009)           \
  X(攻击力, 2010)               \
  X(抗压值, 2011)               \
  X(天数, 2012)                 \
  X(攻速, 2013)                 \
  X(命中, 2014)                 \
  X(闪避, 2015)                 \
  X(暴击, 2016)                 \
  X(暴击减免, 2017)             \
  X(格挡, 2018)                 \
  X(穿透, 2019)                 \
  X(吸血, 2020)                 \
  X(重伤, 2021)                 \
  X(金币, 2022)                 \
  X(回归之力, 2023)             \
  X(最大生命值, 2024)
GAME_NAMED_ENUM(BattleAttrFsm, GAME_BATTLE_ATTR_FSM)
#undef GAME_BATTLE_ATTR_FSM

}  // namespace Battle
