#pragma once
#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "game/battle/BattleAttr.h"

// The goods of the goods tables and the abyss layers, keyed by their table's Key. Texts that the
// row leaves out are empty.
namespace Data::ItemData {

// A loot item.
struct ItemTable {
  std::string Name;
  std::string Desc;
  // 1 to 6.
  int Quality = 0;
  // The picture's file name; windows put the item kind's folder before it.
  std::string Icon;
  // Refining progress one such item adds; 0 when the table's cell is no integer.
  int RefinedValue = 0;
};

// An equipment kind.
struct EquipTable {
  std::string Name;
  // The slot type: 10 weapon, 11 helmet, 12 armour, 13 accessory.
  int EquipType = 0;
  int Quality = 0;
  std::string Desc;
  std::string Icon;
  // The two numbers between which the shop draws the selling price.
  std::vector<int> Price;
  // Base attributes among HP, AP, DF, SP, TH, SS; refining attributes among CC, CE, BD, PD, BS, SI.
  // Only those the row sets.
  engine::OrderedMap<Battle::BattleAttr, double> AttrList;
  engine::OrderedMap<Battle::BattleAttr, double> Refined;
};

// A food: health and curse value (抗压值) restored, buffs given and removed when eaten.
struct FoodTable {
  std::string Name;
  std::string Desc;
  int Quality = 0;
  std::string Icon;
  int Hp = 0;
  int Cv = 0;
  std::vector<int> GetBuff;
  std::vector<int> ClearBuff;
};

// A gift: favour for any partner, plus an extra value for some partners (partner id to value).
struct GiftTable {
  std::string Name;
  std::string Desc;
  int Quality = 0;
  std::string Icon;
  int Value = 0;
  engine::OrderedMap<int, int> MoreValue;
};

// An abyss layer: its name, the picture of its card, the expedition background and its depth in
// metres.
struct Location {
  std::string Name;
  std::string Display;
  std::string Background;
  int Depth = 0;
};

}  // namespace Data::ItemData
