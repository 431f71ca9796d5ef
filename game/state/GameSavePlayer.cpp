/*
 * Holds the player's side of the state in static members: purse, bags, equipment, talents,
 * achievements and return power. The stacked bags leave their arithmetic to StackRules, while
 * loose equipment is a plain list addressed by position. Return power and achievements each have a
 * part for the current run and a kept part: Reset banks _nowGoPower into _goPower, and CopyAch
 * merges AchNow into Ach. Amounts to pay or take are compared in long long, so extreme values
 * cannot overflow the test.
 */
#include "game/state/GameSavePlayer.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>

#include "game/data/GlobalData.h"
#include "game/data/JsReader.h"
#include "game/state/PrimaryAttr.h"
#include "game/state/StackRules.h"

namespace Data {

AttrValue GameSave::Player::PlayerAttr;
int GameSave::Player::Day = 0;
GameSave::Player::Stacks<ItemData::ItemSave> GameSave::Player::ItemList;
std::vector<std::shared_ptr<ItemData::EquipSave>> GameSave::Player::EquipList;
GameSave::Player::Stacks<ItemData::FoodSave> GameSave::Player::FoodList;
GameSave::Player::Stacks<ItemData::GiftSave> GameSave::Player::GiftList;
EquipClass GameSave::Player::Equip;
int GameSave::Player::Energy = StartEnergy;
std::vector<int> GameSave::Player::Ach;
std::vector<int> GameSave::Player::AchNow;
AttrAllValue GameSave::Player::EventPoint;
int GameSave::Player::_nowGoPower = 0;
int GameSave::Player::_goPower = 0;
int GameSave::Player::Money = 0;
GameSave::Player::Talents GameSave::Player::_talentList;
int GameSave::Player::_respawns = 0;

// ---- saving ------------------------------------------------------------------------------------

void GameSave::Player::LoadAll() {
  PlayerAttr = Load("Player.AttrValue", AttrValue{});
  for (Battle::BattleAttr attr : GlobalData::PlayerAttrs) {
    int* points = PrimaryAttr::Member(PlayerAttr, attr);
    // A stored 130 becomes 100 and a stored -5 becomes 0. ResetCost loops up to the stored number,
    // so an outsized one would refund that many prices.
    int kept = std::clamp(*points, 0, AttrValue::MaxPoints);
    if (kept == *points) continue;
    engine::Log::Warning("[{}] Player.AttrValue 的 {} 为 {}, 超出 0 到 {}, 已改为 {}", Tag, EnumGroup::NameOf(attr), *points,
                         AttrValue::MaxPoints, kept);
    *points = kept;
  }
  Day = Load("Player.Day", 0);
  ItemList = Load("Player.ItemList", Stacks<ItemData::ItemSave>{});
  EquipList = Load("Player.EquipList", std::vector<std::shared_ptr<ItemData::EquipSave>>{});
  FoodList = Load("Player.FoodList", Stacks<ItemData::FoodSave>{});
  GiftList = Load("Player.GiftList", Stacks<ItemData::GiftSave>{});
  Equip = Load("Player.Equip", EquipClass{});
  Money = Load("Player.Money", 0);
  Energy = Load("Player.Energy", StartEnergy);
  _goPower = Load("Player.GoPower", 0);
  _nowGoPower = Load("Player.NowGoPower", 0);
  _talentList = Load("Player.TalentList", Talents{});
  Ach = Load("Player.Ach", std::vector<int>{});
  AchNow = Load("Player.AchNow", std::vector<int>{});
  EventPoint = Load("Player.EventPoint", AttrAllValue{});
  _respawns = Load("Player.Respawn", 0);
}

void GameSave::Player::SaveAll() {
  // With a batch of its own, a call made outside Master's transactions also reaches the file as a
  // whole.
  Batch batch;
  Save("Player.AttrValue", PlayerAttr);
  Save("Player.Day", Day);
  Save("Player.ItemList", ItemList);
  Save("Player.EquipList", EquipList);
  Save("Player.FoodList", FoodList);
  Save("Player.GiftList", GiftList);
  Save("Player.Equip", Equip);
  Save("Player.Money", Money);
  Save("Player.Energy", Energy);
  Save("Player.GoPower", _goPower);
  Save("Player.NowGoPower", _nowGoPower);
  Save("Player.TalentList", _talentList);
  Save("Player.Ach", Ach);
  Save("Player.AchNow", AchNow);
  Save("Player.EventPoint", EventPoint);
  Save("Player.Respawn", _respawns);
}

// Leaves PlayerAttr, Ach and AchNow alone: bought points outlive the run, and the achievements are
// CopyAch's task.
void GameSave::Player::Reset() {
  Day = 0;
  // Must come before the run's share is zeroed: 40 banked and 25 from the run become 65 and 0,
  // while the other order would lose the 25.
  _goPower = IntRange::Add(_goPower, _nowGoPower);
  _nowGoPower = 0;
  ItemList.clear();
  EquipList.clear();
  FoodList.clear();
  GiftList.clear();
  Equip.清空装备();
  Money = 0;
  Energy = StartEnergy;
  EventPoint.Reset();
  _talentList.Clear();
  // Each reset counts as one more respawn, so this number grows from run to run.
  _respawns = IntRange::Add(_respawns, 1);
}

void GameSave::Player::ClearForTests() {
  Reset();
  PlayerAttr = {};
  Ach.clear();
  AchNow.clear();
  // Zeroed after Reset, because Reset itself banks the run's power and raises the respawn count.
  _goPower = 0;
  _respawns = 0;
}

// ---- inventories -------------------------------------------------------------------------------

void GameSave::Player::PushItem(int id, int count) { StackRules::Push(ItemList, id, count); }
// The result lets the caller react to the outcome; DelListIDItem with a count goes through Take
// and reports nothing back.
bool GameSave::Player::PullItem(int id, int count) { return StackRules::PullTested(ItemList, id, count); }
int GameSave::Player::GetItemQuantityInID(int id) { return StackRules::Quantity(ItemList, id); }
void GameSave::Player::DelListIDItem(const std::vector<int>& input) { StackRules::RemoveIds(ItemList, input); }
void GameSave::Player::DelListIDItem(int input, int count) { StackRules::Take(ItemList, input, count); }
int GameSave::Player::GetLv6ItemLen() { return StackRules::CountQuality6(ItemList, Sys::JsReader::ItemTables); }

void GameSave::Player::PushFood(int id, int count) { StackRules::Push(FoodList, id, count); }
void GameSave::Player::PullFood(int id, int count) { StackRules::Take(FoodList, id, count); }
int GameSave::Player::GetFoodQuantityInID(int id) { return StackRules::Quantity(FoodList, id); }
int GameSave::Player::GetLv6FoodLen() { return StackRules::CountQuality6(FoodList, Sys::JsReader::FoodTables); }
void GameSave::Player::DelListIDFood(const std::vector<int>& input) { StackRules::RemoveIds(FoodList, input); }

void GameSave::Player::PushGift(int id, int count) { StackRules::Push(GiftList, id, count); }
bool GameSave::Player::PullGift(int id, int count) { return StackRules::PullTested(GiftList, id, count); }
int GameSave::Player::GetGiftQuantityInID(int id) { return StackRules::Quantity(GiftList, id); }
int GameSave::Player::GetLv6GiftLen() { return StackRules::CountQuality6(GiftList, Sys::JsReader::GiftTables); }
void GameSave::Player::DelListIDGift(const std::vector<int>& input) { StackRules::RemoveIds(GiftList, input); }

// Stores the pointer, not a copy of the piece, so another holder of it sees the same object.
void GameSave::Player::PushEquip(std::shared_ptr<ItemData::EquipSave> input) { EquipList.push_back(std::move(input)); }

// The piece stays in the list; DelEquip with the same index removes it. The returned pointer
// shares ownership and stays valid after that removal.
std::shared_ptr<ItemData::EquipSave> GameSave::Player::PullEquip(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= EquipList.size())
    throw std::out_of_range("[GameSave] EquipList 没有位置 " + std::to_string(index));
  return EquipList[static_cast<std::size_t>(index)];
}

void GameSave::Player::DelEquip(int index) {
  PullEquip(index);  // the same range test
  // Later pieces move down one place: after deleting index 2, the former 3 is the new 2. Several
  // removals by index therefore have to run from the highest down.
  EquipList.erase(EquipList.begin() + index);
}

// ---- gold and return power ---------------------------------------------------------------------

namespace {

// A negative amount to pay or take would add instead: refused.
bool Refused(const char* what, int amount) {
  // Zero passes and leaves the amounts as they are.
  if (amount >= 0) return false;
  engine::Log::Warning("[{}] {} 的数额 {} 为负数, 未执行", GameSave::Tag, what, amount);
  return true;
}

}  // namespace

// With 100 in the purse, paying 30 leaves 70 and yields true, while paying 150 leaves 0 and yields
// false. False alone does not mean an empty purse, since a refused negative amount leaves the
// money as it was.
bool GameSave::Player::DelMoney(int input) {
  if (Refused("DelMoney", input)) return false;
  if (static_cast<long long>(Money) - input >= 0) {
    Money -= input;
    return true;
  }
  Money = 0;  // callers rely on an empty purse after an overdraft
  return false;
}

bool GameSave::Player::SubGoPower(int sub) {
  if (Refused("SubGoPower", sub)) return false;
  // Unlike DelMoney, a shortfall changes nothing: 50 less 80 stays 50.
  if (static_cast<long long>(_goPower) - sub < 0) return false;
  _goPower -= sub;
  return true;
}

int GameSave::Player::DelNowRoundGoPower(int del) {
  if (Refused("DelNowRoundGoPower", del)) return _nowGoPower;
  // Stops at 0, so 20 less 35 gives 0. As del is not negative here, the result lies between 0 and
  // the old value or is 0, and the cast to int loses nothing.
  _nowGoPower = static_cast<int>(std::max(0LL, static_cast<long long>(_nowGoPower) - del));
  return _nowGoPower;
}

// ---- attributes from story events --------------------------------------------------------------

void GameSave::Player::PushEventPoint(Battle::BattleAttr input, int value) {
  if (!PrimaryAttr::Is(input)) return;
  EventPoint.Add({input, static_cast<double>(value)});
}

void GameSave::Player::DelEventPoint(Battle::BattleAttr input, int value) {
  if (!PrimaryAttr::Is(input)) return;
  // A loss never takes the attribute below 1: raw 10 less 10 or more is set to 1, and 10 less 7
  // gives 3 through Del. The raw value is tested because Del lowers that one; Get would also count
  // the partners' share.
  if (static_cast<long long>(EventPoint.GetOrg(input)) - value <= 0)
    EventPoint.Set({input, 1});
  else
    EventPoint.Del({input, static_cast<double>(value)});
}

// ---- talents and achievements ------------------------------------------------------------------

bool GameSave::Player::GetTalent(int input) {
  // Find adds nothing, so asking about an unknown talent yields false and leaves the map
  // unchanged.
  const bool* active = _talentList.Find(input);
  return active != nullptr && *active;
}

std::vector<int> GameSave::Player::GetTrueTalent() {
  std::vector<int> ids;
  for (const auto& [id, active] : _talentList)
    if (active) ids.push_back(id);
  return ids;
}

bool GameSave::Player::HasTalentAndTrue(int id) { return GetTalent(id); }

// Replaces the whole map: a talent missing from the input is gone, not kept from before.
void GameSave::Player::SetTalent(Talents input) { _talentList = std::move(input); }

// Counts an achievement from its first run on, whether or not CopyAch has merged it yet.
bool GameSave::Player::HasAch(int id) {
  return std::find(Ach.begin(), Ach.end(), id) != Ach.end() ||
         std::find(AchNow.begin(), AchNow.end(), id) != AchNow.end();
}

int GameSave::Player::GetAchPoint() {
  int points = 0;
  // Goes through the table instead of Ach, so an id without a row adds no points and one stored
  // twice counts once. Achievements still in AchNow count only after CopyAch.
  for (const auto& [id, row] : Sys::JsReader::AchTable)
    if (std::find(Ach.begin(), Ach.end(), id) != Ach.end()) points += row.Point;
  return points;
}

void GameSave::Player::CopyAch() {
  // Ach {1, 2} with AchNow {2, 3} becomes {1, 2, 3}. The search also sees ids added in this loop,
  // so a repeat within AchNow goes in once, and a second call finds the run's list empty.
  for (int id : AchNow)
    if (std::find(Ach.begin(), Ach.end(), id) == Ach.end()) Ach.push_back(id);
  AchNow.clear();
}

}  // namespace Data
