#pragma once
#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "game/state/GameSave.h"
#include "game/state/MsgRecord.h"

namespace Data {

// The town: the message log (oldest first, at most 32), the visited points, the condition
// counters, the town story marks, the highest colosseum level open (not saved) and whether the
// energy ad was used today.
class GameSave::Town {
 public:
  Town() = delete;

  static constexpr std::size_t MsgCapacity = 32;

  static std::vector<MsgRecord> TownMsg;
  static int ColosseumLevel;
  static bool NowDayAdOpen;

  static void LoadAll();
  static void SaveAll();
  // Empties the log, points, counters and marks; the ad flag goes off; the colosseum level stays.
  static void Reset();
  static void ClearForTests();

  // Adds or replaces a story mark.
  static void MarkPush(const std::string& key, int value);
  // The mark's value; 0 for a mark never set (nothing is added).
  static int MarkPull(const std::string& key);
  static bool MarkHas(const std::string& key);
  static bool GetPoint(int id);
  // Appends the point, also when it is there already.
  static void SetPoint(int id);
  // The counter; an absent one is created at 0.
  static int GetConditionCount(int id);
  // The counter + 1; an absent one is created at 1.
  static void AddConditionCount(int id);
  // Appends the record; a full log drops its oldest first.
  static void PushNewMsg(MsgRecord input);

 private:
  static std::vector<int> _townPoint;
  static engine::OrderedMap<int, int> _townConditionCount;
  static engine::OrderedMap<std::string, int> _townMark;
};

}  // namespace Data
