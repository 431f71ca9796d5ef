#pragma once
#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "game/battle/BattleAttr.h"
#include "game/battle/Figure.h"

namespace Data::RoleData {

// One role of the role table: the protagonist or a partner, keyed by role id.
struct Figure {
  std::string Name;
  // The role's personality, shown in the partner window.
  std::string Character;
  // The bonuses of favour tiers one to three; each map holds at most one attribute.
  std::vector<engine::OrderedMap<Battle::BattleAttr, double>> Buff;
  // The row's attribute columns as base attributes.
  Battle::Figure Data;
  std::string Icon;
  std::string AbilityDesc;
  std::string FigureDesc;
};

}  // namespace Data::RoleData
