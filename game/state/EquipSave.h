#pragma once
#include <limits>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/core/OrderedMap.h"
#include "engine/save/OrderedMapJson.h"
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

void to_json(nlohmann::json& j, const EquipSave& piece);
void from_json(const nlohmann::json& j, EquipSave& piece);
void to_json(nlohmann::json& j, const std::shared_ptr<EquipSave>& piece);
void from_json(const nlohmann::json& j, std::shared_ptr<EquipSave>& piece);

}  // namespace Data::ItemData
