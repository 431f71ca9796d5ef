/*
 * Fills a slot with either an equipment piece or a material stack, and clears it when the save
 * entry is null or its id has no table row. Both fillers reset index first and return before
 * setting it again if Shown gives no row, so Holds() is false after a failed fill, while isItem
 * keeps its former value.
 */
#include "game/windows/ItemSlot.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "game/data/JsReader.h"

namespace UI::Refining {

namespace {

// Shows the icon when the slot is to hold a good with that table row; logs one without a row.
template <class Row>
const Row* Shown(ItemIcon* icon, bool given, const Row* row, int id) {
  // A null input empties the slot silently; only an entry whose id is unknown is logged.
  if (given && !row) engine::Log::Error("[ItemSlot] 物品 {} 不在物品表中, 槽位留空", id);
  if (icon) icon->Owner().SetActive(given && row);
  return given ? row : nullptr;
}

}  // namespace

void ItemSlot::IsEquip(const Data::ItemData::EquipSave* input, int idx) {
  index = -1;
  const auto* row = Shown(icon.Get(), input != nullptr, input ? Sys::JsReader::EquipTables.Find(input->ID) : nullptr,
                          input ? input->ID : 0);
  if (!row) return;
  isItem = false;
  index = idx;
  if (icon) {
    icon->PutNew("UI/Goods/equip/" + row->Icon, row->Quality);
    icon->SetStar(input->RefinedCount);
  }
}

void ItemSlot::IsItem(const Data::ItemData::ItemSave* input, int itemIndex) {
  index = -1;
  id = -1;
  const auto* row = Shown(icon.Get(), input != nullptr, input ? Sys::JsReader::ItemTables.Find(input->ID) : nullptr,
                          input ? input->ID : 0);
  if (!row) return;
  isItem = true;
  index = itemIndex;
  count = input->Quantity;
  id = input->ID;
  if (icon) {
    icon->PutNew("UI/Goods/guwu/" + row->Icon, row->Quality, count);
    // Resets the stars, since the same icon may have shown a refined piece before.
    icon->SetStar(0);
  }
}

void ItemSlot::EventCall(std::function<void()> action) {
  if (!icon || !icon->button) return;
  icon->button->RemoveAllListeners();
  icon->button->AddListener(std::move(action));
}

}  // namespace UI::Refining
