#pragma once
#include <set>
#include <string>
#include <vector>

#include "game/data/CheckLine.h"

namespace Data {

// A check of the content check: the smithy's tables. A refining need of 0 or less is an error naming
// the file, the row and the column.
class RefiningCheck {
 public:
  RefiningCheck() = delete;

  // The findings over the loaded tables; a table named in `failed` has its own error and is left out.
  static std::vector<CheckLine> Lines(const std::set<std::string>& failed);
};

}  // namespace Data
