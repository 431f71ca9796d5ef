#pragma once
#include <memory>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "game/battle/BattleAttr.h"
#include "game/state/AttrAllValue.h"
#include "game/state/AttrValue.h"
#include "game/state/EquipClass.h"
#include "game/state/EquipSave.h"
#include "game/state/GameSave.h"
#include "game/state/IntRange.h"
#include "game/state/StackSave.h"

namespace Data {

// The player's run and what outlives it: bought attribute points and banked return power, the day,
// the four inventories, the protagonist's slots, gold, energy, this run's return power, the drawn
// talents, the achievements and the protagonist's current attributes, with the rules by which the
// rest of the game changes them. The rules act at once and never save.
class GameSave::Player {
 public:
  template <class Stack>
  using Stacks = std::vector<std::shared_ptr<Stack>>;
  using Talents = engine::OrderedMap<int, bool>;

  Player() = delete;

  static constexpr int StartEnergy = 40;

  static AttrValue PlayerAttr;
  static int Day;
  static Stacks<ItemData::ItemSave> ItemList;
  static std::vector<std::shared_ptr<ItemData::EquipSave>> EquipList;
  static Stacks<ItemData::FoodSave> FoodList;
  static Stacks<ItemData::GiftSave> GiftList;
  static EquipClass Equip;
  static int Energy;
  static std::vector<int> Ach;
  static std::vector<int> AchNow;
  static AttrAllValue EventPoint;

  // The sixteen Player keys, in their order; the save is one transaction of its own (or part of
  // the running full save's) and does not wait for a running full save. Bought points read from
  // the file outside 0 to 100 are put back into that range, with a warning.
  static void LoadAll();
  static void SaveAll();
  // The new-run reset of the run's members (bought points and achievements stay).
  static void Reset();
  static void ClearForTests();

  // ---- inventories: ids are goods ids, count a positive number ----
  static void PushItem(int id, int count);
  static bool PullItem(int id, int count);
  static int GetItemQuantityInID(int id);
  static void DelListIDItem(const std::vector<int>& input);
  static void DelListIDItem(int input, int count);
  static int GetLv6ItemLen();
  static void PushFood(int id, int count);
  static void PushGift(int id, int count);
  static void PullFood(int id, int count);
  static bool PullGift(int id, int count);
  static int GetFoodQuantityInID(int id);
  static int GetGiftQuantityInID(int id);
  static int GetLv6FoodLen();
  static int GetLv6GiftLen();
  static void DelListIDFood(const std::vector<int>& input);
  static void DelListIDGift(const std::vector<int>& input);
  static void PushEquip(std::shared_ptr<ItemData::EquipSave> input);
  // The piece at that position, left in place; throws std::out_of_range outside the list.
  static std::shared_ptr<ItemData::EquipSave> PullEquip(int index);
  // Throws std::out_of_range outside the list.
  static void DelEquip(int index);

  // ---- gold and return power ----
  static int GetMoney() { return Money; }
  // The sums stop at the int range. A negative amount to pay or take is refused with a warning
  // (nothing changes).
  static void AddMoney(int input) { Money = IntRange::Add(Money, input); }
  // Pays when the purse covers it; otherwise empties the purse and yields false.
  static bool DelMoney(int input);
  static int GetGoPower() { return _goPower; }
  static void SetGoPower(int input) { _goPower = input; }
  static int AddGoPower(int add) { return _goPower = IntRange::Add(_goPower, add); }
  static bool SubGoPower(int sub);
  static int GetNowRoundGoPower() { return _nowGoPower; }
  static void SetNowRoundGoPower(int set) { _nowGoPower = set; }
  static int AddNowRoundGoPower(int add) { return _nowGoPower = IntRange::Add(_nowGoPower, add); }
  static int DelNowRoundGoPower(int del);
  static int GetReSpawn() { return _respawns; }

  // ---- the protagonist's attributes from story events (primaries only) ----
  static void PushEventPoint(Battle::BattleAttr input, int value);
  // Never below 1: a result of 0 or less becomes 1.
  static void DelEventPoint(Battle::BattleAttr input, int value);

  // ---- talents and achievements ----
  static const Talents& GetTalent() { return _talentList; }
  static bool GetTalent(int input);
  static std::vector<int> GetTrueTalent();
  static bool HasTalentAndTrue(int id);
  static void SetTalent(Talents input);
  static void ClearTalent() { _talentList.Clear(); }
  static bool HasAch(int id);
  // Points of the achievements owned for good (this run's do not count).
  static int GetAchPoint();
  // Appends to Ach every id of AchNow it lacks, in AchNow's order, then empties AchNow.
  static void CopyAch();

 private:
  static int _nowGoPower;
  static int _goPower;
  static int Money;
  static Talents _talentList;
  static int _respawns;
};

}  // namespace Data
