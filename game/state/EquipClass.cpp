/*
 * Moves shared equipment pieces in and out of a character's slots and sums what they grant. Access
 * by type first goes through SlotOf, so a type without a slot is turned away before the array is
 * touched. The swapping methods hand the former piece to the caller instead of dropping it. The
 * JSON functions reuse the save format, which keeps a single definition of the stored form.
 */
#include "game/state/EquipClass.h"

#include <utility>

#include "engine/save/SaveFormat.h"
#include "game/data/GlobalData.h"
#include "game/data/JsReader.h"

namespace Data {

std::optional<std::size_t> EquipClass::SlotOf(EnumGroup::Equip type) {
  const auto& order = GlobalData::EquipIndexType;
  // The second bound keeps a longer type table from yielding an index beyond the slots.
  for (std::size_t i = 0; i < order.size() && i < std::tuple_size_v<Slots>; ++i)
    if (order[i] == static_cast<int>(type)) return i;
  return std::nullopt;
}

bool EquipClass::当前槽位装备(EnumGroup::Equip type, Piece& now) const {
  now = 当前槽位装备(type);
  return now != nullptr;
}

EquipClass::Piece EquipClass::当前槽位装备(EnumGroup::Equip type) const {
  auto slot = SlotOf(type);
  return slot ? Equipped[*slot] : nullptr;
}

bool EquipClass::卸下(EnumGroup::Equip type, Piece& now) {
  now = nullptr;
  auto slot = SlotOf(type);
  if (!slot) return false;
  // The slot gives up its share here, so now may be the last pointer keeping the piece alive.
  now = std::exchange(Equipped[*slot], nullptr);
  return now != nullptr;
}

bool EquipClass::装备(EnumGroup::Equip type, Piece input, Piece& now) {
  now = nullptr;
  auto slot = SlotOf(type);
  if (!slot) return false;
  // A null input empties the slot, as 卸下 does.
  now = std::exchange(Equipped[*slot], std::move(input));
  return now != nullptr;
}

double EquipClass::获取所有已装备的属性值(Battle::BattleAttr calcType) const {
  double total = 0;
  for (const Piece& piece : Equipped) {
    if (!piece || !Sys::JsReader::EquipTables.Contains(piece->ID)) continue;
    if (const double* value = piece->Attr.Find(calcType)) total += *value;
    if (const double* value = piece->Refined.Find(calcType)) total += *value;
  }
  return total;
}

EquipClass::Slots EquipClass::清空装备() { return std::exchange(Equipped, Slots{}); }

void to_json(nlohmann::json& j, const EquipClass& slots) {
  engine::SaveWriter writer;
  engine::SaveFormat<EquipClass>::Write(writer, slots);
  j = nlohmann::json::parse(writer.Text());
}

void from_json(const nlohmann::json& j, EquipClass& slots) {
  try {
    engine::SaveFormat<EquipClass>::Read(j, slots);
  } catch (const engine::SaveReader::Error& e) {
    // Callers working with the JSON library can then catch its own exception type; the reader's
    // text is kept.
    throw nlohmann::json::type_error::create(302, e.what(), &j);
  }
}

}  // namespace Data
