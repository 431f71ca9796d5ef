#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "game/battle/BattleCharacterCard.h"
#include "game/battle/SpeedObject.h"

namespace Battle {

// One entry of the battle's action order: the side, the unit's name and initiative, whether an
// attack has felled it, and its card, through which the unit and its health are reached.
struct SpeedVk {
  SpeedObject Type = SpeedObject::Nil;
  std::string Name;
  int Speed = -100;
  bool Dead = false;
  engine::Ref<UI::BattleCharacterCard> Bcc;

  // By Speed: 0 when equal, -1 when this entry is slower, 1 when it is faster.
  int CompareTo(const SpeedVk& other) const { return Speed == other.Speed ? 0 : Speed < other.Speed ? -1 : 1; }
  bool IsPlayerSide() const { return Type == SpeedObject::Player || Type == SpeedObject::Figure; }
};

}  // namespace Battle
