#pragma once
#include <limits>

#include "engine/core/OrderedMap.h"
#include "engine/save/SaveRecord.h"
#include "game/battle/BattleAttr.h"

namespace Data::ItemData {

// One piece of equipment, in the inventory or worn in a slot: its equipment id (the smallest 32-bit
// integer means none), the refining stars reached and the progress towards the next one, its own
// attribute values and the bonuses refining gave it. Saved member by member.
struct EquipSave {
  using AttrValues = engine::OrderedMap<Battle::BattleAttr, double>;

  int ID = std::numeric_limits<int>::min();
  int RefinedCount = 0;
  int RefinedValue = 0;
  AttrValues Attr;
  AttrValues Refined;

  bool operator==(const EquipSave&) const = default;
};

constexpr auto SaveFields(engine::SaveTag<EquipSave>) {
  using R = EquipSave;
  return engine::SaveRecord{engine::SaveField{"ID", &R::ID}, engine::SaveField{"RefinedCount", &R::RefinedCount},
                            engine::SaveField{"RefinedValue", &R::RefinedValue}, engine::SaveField{"Attr", &R::Attr},
                            engine::SaveField{"Refined", &R::Refined}};
}

}  // namespace Data::ItemData
