#pragma once
#include <limits>
#include <memory>

#include <nlohmann/json.hpp>

#include "game/state/EntryJson.h"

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
void to_json(nlohmann::json& j, const StackSave<Kind>& stack) {
  j = nlohmann::json{{"ID", stack.ID}, {"Quantity", stack.Quantity}};
}
template <class Kind>
void from_json(const nlohmann::json& j, StackSave<Kind>& stack) {
  j.at("ID").get_to(stack.ID);
  j.at("Quantity").get_to(stack.Quantity);
}
template <class Kind>
void to_json(nlohmann::json& j, const std::shared_ptr<StackSave<Kind>>& stack) {
  EntryJson::ToJson(j, stack);
}
template <class Kind>
void from_json(const nlohmann::json& j, std::shared_ptr<StackSave<Kind>>& stack) {
  EntryJson::FromJson(j, stack);
}

}  // namespace Data::ItemData
