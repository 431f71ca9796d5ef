#pragma once
#include <string>
#include <vector>

#include "game/data/TownSenceEvent.h"

namespace Data::AbyssData {

// One row of the old-format abyss-level table ("Json/Numerical/abyss_level"), keyed by its Key.
struct AbyssLevel {
  // The level value, as in the abyss layer files' Level column.
  int Level = 0;
  std::string Depth;
  int DepthNum = 0;
};

// The abyss story events of a layer, of the random pools and of the spur pools. Part of the data
// vocabulary; no table is loaded into them. Their option fields (and RandomEvent) are those of the
// town story event, of the same types: none, or a value.
struct LayerTable {
  int Level = 0;
  std::string Content;
  std::string NextEvent;
  std::vector<int> IsBattle;
  decltype(TownSenceEvent::RandomEvent) RandomEvent;
  std::string BranchEvent;
  decltype(TownSenceEvent::SelectStr) SelectStr;
  decltype(TownSenceEvent::SelectEvent) SelectEvent;
  decltype(TownSenceEvent::SelectType) SelectType;
  decltype(TownSenceEvent::SelectGive) SelectGive;
};

struct RandomTable {
  std::string Title;
  int RandomPoolID = 0;
  int EventGroupID = 0;
  std::string Content;
  std::string NextEvent;
  std::vector<int> IsBattle;
  decltype(TownSenceEvent::SelectStr) SelectStr;
  decltype(TownSenceEvent::SelectEvent) SelectEvent;
  decltype(TownSenceEvent::SelectType) SelectType;
  decltype(TownSenceEvent::SelectGive) SelectGive;
};

struct SpurTable {
  std::string Content;
  int RandomPoolID = 0;
  int EventGroupID = 0;
  std::string NextEvent;
  std::vector<int> IsBattle;
  decltype(TownSenceEvent::RandomEvent) RandomEvent;
  decltype(TownSenceEvent::SelectStr) SelectStr;
  decltype(TownSenceEvent::SelectEvent) SelectEvent;
  decltype(TownSenceEvent::SelectType) SelectType;
  decltype(TownSenceEvent::SelectGive) SelectGive;
};

}  // namespace Data::AbyssData
