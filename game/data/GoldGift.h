#pragma once
#include <vector>

namespace Data::GoldData {

// The reward of one redeem code: its row Key and the reward groups, each {item id, amount}. A
// row whose reward cell holds no value has no groups.
struct Gift {
  int Key = 0;
  std::vector<std::vector<int>> GiveItem;
};

}  // namespace Data::GoldData
