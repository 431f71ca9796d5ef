#pragma once
#include <set>
#include <string>
#include <vector>

#include "game/data/CheckLine.h"

namespace Data {

// A check of the content check: the colosseum's opponents and rewards. An opponent without an enemy
// row and an empty reward table are errors; a loot quality 1 to 5 without ids is warned of.
class ColosseumCheck {
 public:
  ColosseumCheck() = delete;

  // The findings over the loaded tables; a table named in `failed` has its own error and is left out.
  static std::vector<CheckLine> Lines(const std::set<std::string>& failed);
};

}  // namespace Data
