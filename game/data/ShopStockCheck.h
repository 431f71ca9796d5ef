#pragma once
#include <set>
#include <string>
#include <vector>

#include "game/data/CheckLine.h"

namespace Data {

// A check of the content check: the shops' stocks. A probability row that cannot yield nine different
// offers of a pool (equipment, gifts, food), and an equipment row of quality 1 to 5 without a price,
// are warned of, naming the row.
class ShopStockCheck {
 public:
  ShopStockCheck() = delete;

  // The findings over the loaded tables; a table named in `failed` has its own error and is left out.
  static std::vector<CheckLine> Lines(const std::set<std::string>& failed);
};

}  // namespace Data
