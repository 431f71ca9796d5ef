#pragma once
#include <set>
#include <string>
#include <vector>

namespace Data {

// A check of the content check: every day a run can reach before its latest day-bound ending (an
// ending whose condition has a term with an operator) needs its day-window text (from day 0) and its energy limit (from day
// 1). Without them the next-day button stops on that day.
class DayRowsCheck {
 public:
  DayRowsCheck() = delete;

  // One line per run of consecutive days that a table lacks. A table named in `failed`, or without
  // any row (missing, or failed whole), is left out: its own error is reported.
  static std::vector<std::string> Missing(const std::set<std::string>& failed);

  static constexpr const char* TextTable = "JsonL2/end/day";
  static constexpr const char* LimitTable = "Json/Town/day";
};

}  // namespace Data
