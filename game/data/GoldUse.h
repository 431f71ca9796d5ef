#pragma once
#include <vector>

namespace Data::GoldData {

// One price row of the old-format gold table ("Json/Numerical/Gold_use"), keyed by item quality.
struct Use {
  int BuyPrice = 0;
  // What one item of the row's quality sells for.
  int SellPrice = 0;
  std::vector<int> Favorability;
};

}  // namespace Data::GoldData
