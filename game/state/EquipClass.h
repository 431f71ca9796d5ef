#pragma once
#include <array>
#include <cstddef>
#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/save/SaveRecord.h"
#include "game/battle/BattleAttr.h"
#include "game/data/EnumGroup.h"
#include "game/state/EquipSave.h"

namespace Data {

// The four equipment slots of one character (helmet, weapon, armour, accessory), addressed by
// equipment type; each holds at most one piece. Moves pieces in and out and sums the worn pieces'
// attribute values. Saved as its member `Equipped` with the four slots, an empty one as null.
class EquipClass {
 public:
  using Piece = std::shared_ptr<ItemData::EquipSave>;
  using Slots = std::array<Piece, 4>;

  Slots Equipped;

  // now = the slot's piece (none if empty); true when the slot holds one. A type that addresses
  // no slot yields false with now = none.
  bool 当前槽位装备(EnumGroup::Equip type, Piece& now) const;
  // The slot's piece, or none (also for a type that addresses no slot).
  Piece 当前槽位装备(EnumGroup::Equip type) const;
  // Empties the slot; now = what was in it; true when there was a piece.
  bool 卸下(EnumGroup::Equip type, Piece& now);
  // Puts input into the slot, whatever its own type; now = the piece it replaced; true when one
  // was replaced. A type that addresses no slot changes nothing and yields false with now = none.
  bool 装备(EnumGroup::Equip type, Piece input, Piece& now);
  // The worn pieces' values for the attribute, own and refined, over the occupied slots whose
  // piece has an equipment-table row; 0 when nothing counts.
  double 获取所有已装备的属性值(Battle::BattleAttr calcType) const;
  // Installs four empty slots; yields the old ones.
  Slots 清空装备();

 private:
  // The slot of an equipment type, in the order of GlobalData::EquipIndexType.
  static std::optional<std::size_t> SlotOf(EnumGroup::Equip type);
};

// In the partners' map a partner's slots are never stored empty (SaveFormat of a shared entry).
constexpr auto SaveFields(engine::SaveTag<EquipClass>) {
  return engine::SaveRecord{engine::SaveField{"Equipped", &EquipClass::Equipped}};
}

// The same form in the JSON library's document; reading throws nlohmann::json::type_error for a
// value that is not exactly one.
void to_json(nlohmann::json& j, const EquipClass& slots);
void from_json(const nlohmann::json& j, EquipClass& slots);

}  // namespace Data
