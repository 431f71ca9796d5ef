#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/state/EquipSave.h"
#include "game/state/SaveCache.h"
#include "game/state/StackSave.h"

namespace Data {

// Rule functions over the tables: the joins that pair inventory entries with their goods-table
// rows, a new piece of equipment from its row, the favour a gift gives, a character's name, and
// three day-table functions that nothing calls.
//
// A join leaves out an entry whose id has no row (logged as an error naming the list and the id);
// the entry itself stays in its list. The look-ups of one id throw std::out_of_range for an id
// absent from its table.
class GlobalFunc {
 public:
  template <class Entry>
  using Entries = std::vector<std::shared_ptr<Entry>>;

  GlobalFunc() = delete;

  // One cache per entry that has a row, in list order; `listName` names the list in the error.
  static std::vector<ItemData::ItemCache> RefItem(const Entries<ItemData::ItemSave>& list,
                                                  std::string_view listName = "Player.ItemList");
  static std::vector<ItemData::EquipCache> RefEquip(const Entries<ItemData::EquipSave>& list,
                                                    std::string_view listName = "Player.EquipList");
  static std::vector<ItemData::FoodCache> RefFoods(const Entries<ItemData::FoodSave>& list,
                                                   std::string_view listName = "Player.FoodList");
  static std::vector<ItemData::GiftCache> RefGifts(const Entries<ItemData::GiftSave>& list,
                                                   std::string_view listName = "Player.GiftList");

  // A new piece of the equipment row: its own copy of the row's attributes, nothing refined.
  static std::shared_ptr<ItemData::EquipSave> GetEquip(int id);
  // The gift's favour for that partner: its value plus the partner's extra value, if any.
  static int RandomFpAdd(int id, int figureID);
  // The enemy's name when the enemy table has the id, else the role's, else empty.
  static std::string GetUnitName(int id);
  // Old-format day table: the day's energy limit, a drawn energy use and a drawn point change.
  static int RandomPsConsume(int day);
  static int RandomAddPoint(int day);
  static int GetPsLimit(int day);
};

}  // namespace Data
