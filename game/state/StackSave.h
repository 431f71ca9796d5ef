#pragma once
#include <limits>

#include "engine/save/SaveRecord.h"

namespace Data::ItemData {

// A stack of one stackable good in an inventory list: the good's id (the smallest 32-bit integer
// means no good) and how many. The three inventories of stacks each have their own kind, so a
// loot-item stack never passes for a food or a gift stack. Saved member by member.
template <class Kind>
struct StackSave {
  int ID = std::numeric_limits<int>::min();
  int Quantity = 0;
  bool operator==(const StackSave&) const = default;
};

struct ItemKind;
struct FoodKind;
struct GiftKind;
// Loot-item (material) stacks of ItemList, food stacks of FoodList, gift stacks of GiftList.
using ItemSave = StackSave<ItemKind>;
using FoodSave = StackSave<FoodKind>;
using GiftSave = StackSave<GiftKind>;

template <class Kind>
constexpr auto SaveFields(engine::SaveTag<StackSave<Kind>>) {
  using R = StackSave<Kind>;
  return engine::SaveRecord{engine::SaveField{"ID", &R::ID}, engine::SaveField{"Quantity", &R::Quantity}};
}

}  // namespace Data::ItemData
