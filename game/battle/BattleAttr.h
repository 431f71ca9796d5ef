#pragma once
#include <cstdint>

#include "game/data/EnumNames.h"

namespace Battle {

// The attribute identifier: one code for every number that describes a character. The primaries
// (2000 to 2005) are raised by points, stories and favour; the combat values are derived from them;
// PS, FB, Day, Gold and GoPower are run values that stories and conditions address the same way.
// The member names are also the attribute column names of the data tables.
#define GAME_BATTLE_ATTR(X) \
  X(None, 0)                \
  X(PH, 2000)               \
  X(CP, 2001)               \
  X(AGI, 2002)              \
  X(CH, 2003)               \
  X(PR, 2004)               \
  X(FC, 2005)               \
  X(PS, 2006)               \
  X(DF, 2007)               \
  X(FB, 2008)               \
  X(HP, 2009)               \
  X(AP, 2010)               \
  X(CV, 2011)               \
  X(Day, 2012)              \
  X(SP, 2013)               \
  X(TH, 2014)               \
  X(SS, 2015)               \
  X(CC, 2016)               \
  X(CE, 2017)               \
  X(BD, 2018)               \
  X(PD, 2019)               \
  X(BS, 2020)               \
  X(SI, 2021)               \
  X(Gold, 2022)             \
  X(GoPower, 2023)          \
  X(MaxHP, 2024)
GAME_NAMED_ENUM(BattleAttr, GAME_BATTLE_ATTR)
#undef GAME_BATTLE_ATTR

}  // namespace Battle
