/*
 * Turns each loaded refining need of 0 or less into one error line, placed like a table error
 * although the table itself loaded without one.
 */
#include "game/data/RefiningCheck.h"

#include <string>

#include <fmt/format.h>

#include "game/data/JsReader.h"
#include "game/data/TableError.h"

namespace Data {

namespace {
constexpr const char* kTable = "JsonL2/economy/gold_jinglian";
}

// A list that holds 5 and then 0 under quality 3 gives one finding, for row 3, column "P2", cell
// "0"; the quality itself serves as the row number.
std::vector<CheckLine> RefiningCheck::Lines(const std::set<std::string>& failed) {
  std::vector<CheckLine> lines;
  if (failed.contains(kTable)) return lines;
  // The rows are read by position: row n holds the needs of equipment quality n.
  for (const auto& [quality, needs] : Sys::JsReader::RefinedValueList)
    for (std::size_t stars = 0; stars < needs.size(); ++stars)
      if (needs[stars] <= 0)
        lines.push_back({true, TableError({kTable, static_cast<std::size_t>(quality), std::nullopt},
                                          fmt::format("P{}", stars + 1), std::to_string(needs[stars]),
                                          "a refining need must be above 0 (the smithy reads such a star as complete)")
                                   .what()});
  return lines;
}

}  // namespace Data
