#pragma once
#include <string>
#include <vector>

namespace Data::AbyssData {

// One row of the old-format abyss-level table ("Json/Numerical/abyss_level"), keyed by its Key.
struct AbyssLevel {
  // The level value, as in the abyss layer files' Level column.
  int Level = 0;
  std::string Depth;
  int DepthNum = 0;
};

// The abyss story events of a layer, of the random pools and of the spur pools. Part of the data
// vocabulary; no table is loaded into them.
struct LayerTable {
  int Level = 0;
  std::string Content;
  std::string NextEvent;
  std::vector<int> IsBattle;
  std::vector<std::vector<int>> RandomEvent;
  std::string BranchEvent;
  std::vector<std::string> SelectStr;
  std::vector<int> SelectEvent;
  std::vector<int> SelectType;
  std::vector<std::vector<int>> SelectGive;
};

struct RandomTable {
  std::string Title;
  int RandomPoolID = 0;
  int EventGroupID = 0;
  std::string Content;
  std::string NextEvent;
  std::vector<int> IsBattle;
  std::vector<std::string> SelectStr;
  std::vector<int> SelectEvent;
  std::vector<int> SelectType;
  std::vector<std::vector<int>> SelectGive;
};

struct SpurTable {
  std::string Content;
  int RandomPoolID = 0;
  int EventGroupID = 0;
  std::string NextEvent;
  std::vector<int> IsBattle;
  std::vector<std::vector<int>> RandomEvent;
  std::vector<std::string> SelectStr;
  std::vector<int> SelectEvent;
  std::vector<int> SelectType;
  std::vector<std::vector<int>> SelectGive;
};

}  // namespace Data::AbyssData
