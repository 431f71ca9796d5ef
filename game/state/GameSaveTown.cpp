/*
 * Keeps the town's state in static members, which LoadAll and SaveAll carry from and to the save
 * under matching keys. The other methods act on memory alone, so a change reaches the save only
 * when SaveAll runs. Points are a plain list searched from the front, whereas counters and marks
 * are looked up by key.
 */
#include "game/state/GameSaveTown.h"

#include <algorithm>
#include <utility>

#include "game/state/IntRange.h"


namespace Data {

std::vector<MsgRecord> GameSave::Town::TownMsg;
int GameSave::Town::ColosseumLevel = 1;
bool GameSave::Town::NowDayAdOpen = false;
std::vector<int> GameSave::Town::_townPoint;
engine::OrderedMap<int, int> GameSave::Town::_townConditionCount;
engine::OrderedMap<std::string, int> GameSave::Town::_townMark;

void GameSave::Town::LoadAll() {
  TownMsg = Load("Town.TownMsg", std::vector<MsgRecord>{});
  _townPoint = Load("Town.TownPoint", std::vector<int>{});
  _townConditionCount = Load("Town.TownConditionCount", engine::OrderedMap<int, int>{});
  NowDayAdOpen = Load("Town.NowDayAdOpen", false);
  _townMark = Load("Town.TownMark", engine::OrderedMap<std::string, int>{});
}

void GameSave::Town::SaveAll() {
  Save("Town.TownMsg", TownMsg);
  Save("Town.TownPoint", _townPoint);
  Save("Town.TownConditionCount", _townConditionCount);
  Save("Town.NowDayAdOpen", NowDayAdOpen);
  Save("Town.TownMark", _townMark);
}

void GameSave::Town::Reset() {
  TownMsg.clear();
  _townPoint.clear();
  _townConditionCount.Clear();
  _townMark.Clear();
  NowDayAdOpen = false;
}

void GameSave::Town::ClearForTests() {
  Reset();
  ColosseumLevel = 1;
}

void GameSave::Town::MarkPush(const std::string& key, int value) { _townMark.Set(key, value); }

int GameSave::Town::MarkPull(const std::string& key) {
  // A mark stored as 0 also yields 0; MarkHas tells it from an absent one.
  const int* value = _townMark.Find(key);
  return value ? *value : 0;
}

bool GameSave::Town::MarkHas(const std::string& key) { return _townMark.Contains(key); }

bool GameSave::Town::GetPoint(int id) { return std::find(_townPoint.begin(), _townPoint.end(), id) != _townPoint.end(); }

void GameSave::Town::SetPoint(int id) { _townPoint.push_back(id); }

// The brackets insert a missing id, so even this read can add a zero entry that SaveAll later
// writes.
int GameSave::Town::GetConditionCount(int id) { return _townConditionCount[id]; }

void GameSave::Town::AddConditionCount(int id) {
  int& count = _townConditionCount[id];
  count = IntRange::Add(count, 1);
}

void GameSave::Town::PushNewMsg(MsgRecord input) {
  // Keeps the newest 31 so that the new record makes 32: a log of 32 loses one, and a longer one,
  // say 40 after loading, loses nine.
  if (TownMsg.size() >= MsgCapacity) TownMsg.erase(TownMsg.begin(), TownMsg.end() - (MsgCapacity - 1));
  TownMsg.push_back(std::move(input));
}

}  // namespace Data
