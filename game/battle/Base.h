#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "game/battle/BattleAttr.h"

namespace Battle {

// The attributes' display names and the look-ups that turn numbers, member names and display names
// into attribute identifiers. Every look-up that finds nothing answers None.
class Base {
 public:
  Base() = delete;

  // Display name of each attribute, in code order ("空值" for None, "当前生命值" for HP).
  static const engine::OrderedMap<BattleAttr, std::string> AttrName;
  // The same, except HP reads "生命值": for sentences that name an attribute.
  static const engine::OrderedMap<BattleAttr, std::string> AttrCopyName;
  // The six primary attributes: PH, CP, AGI, CH, PR, FC.
  static const std::vector<BattleAttr> MainAttr;

  static BattleAttr Get(BattleAttr attr) { return attr; }
  // The member with this number, or None when there is none.
  static BattleAttr Get(int number);
  // The member whose member name is exactly this text ("AP"); a number in the text names nothing.
  static BattleAttr Get(std::string_view memberName);
  // The first attribute, in AttrName order, whose display name is this text ("攻击力" gives AP).
  static BattleAttr GetFromName(std::string_view displayName);
};

}  // namespace Battle
