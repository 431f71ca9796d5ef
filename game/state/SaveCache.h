#pragma once
#include <memory>

#include "game/data/ItemData.h"
#include "game/state/EquipSave.h"
#include "game/state/StackSave.h"

namespace Data::ItemData {

// An inventory entry paired with its goods-table row, for lists, dialogs and shops. `Save` is the
// very entry of the inventory list (a change through it changes the inventory); `Table` is the
// table's own row. Made by the joins of Data::GlobalFunc; never saved.
template <class Entry, class Row>
struct SaveCache {
  std::shared_ptr<Entry> Save;
  const Row* Table = nullptr;
};

using ItemCache = SaveCache<ItemSave, ItemTable>;
using FoodCache = SaveCache<FoodSave, FoodTable>;
using GiftCache = SaveCache<GiftSave, GiftTable>;
using EquipCache = SaveCache<EquipSave, EquipTable>;

}  // namespace Data::ItemData
