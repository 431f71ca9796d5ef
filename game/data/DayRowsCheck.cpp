#include "game/data/DayRowsCheck.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/data/JsReader.h"
#include "game/data/JsonReader.h"

namespace Data {
namespace {

// The runs of days from `first` to `last` that `has` rejects, as lines naming the table.
template <class Has>
void Gaps(const char* table, const char* what, int first, int last, Has has, std::vector<std::string>& out) {
  for (int day = first; day <= last; ++day) {
    if (has(day)) continue;
    int end = day;
    while (end < last && !has(end + 1)) ++end;
    const std::string days = end == day ? fmt::format("day {}", day) : fmt::format("days {} to {}", day, end);
    out.push_back(fmt::format("{}: no {} for {} (needed from day {} up to day {}, the latest day-bound ending)", table,
                              what, days, first, last));
    day = end;
  }
}

// Whether the ending can come by day: a term with an operator (an empty cell gives none).
bool DayBound(const TimeTable& ending) {
  if (!ending.Condition) return false;
  const auto& terms = ending.Condition->Group;
  return std::any_of(terms.begin(), terms.end(), [](const ConditionGroup& t) { return t.Operate >= 1 && t.Operate <= 3; });
}

}  // namespace

std::vector<std::string> DayRowsCheck::Missing(const std::set<std::string>& failed) {
  int latest = -1;
  for (const auto& [id, ending] : Sys::JsReader::EndTimeTables)
    if (DayBound(ending)) latest = std::max(latest, ending.Day);
  std::vector<std::string> lines;
  // A table without rows is missing or failed whole: its own error says so.
  if (!failed.contains(TextTable) && !Sys::JsReader::DayTables.Empty())
    Gaps(TextTable, "day text", 0, latest, [](int d) { return Sys::JsReader::DayTables.Contains(d); }, lines);
  if (!failed.contains(LimitTable) && !JsonReader::DayTables.Empty())
    Gaps(LimitTable, "energy limit", 1, latest, [](int d) { return JsonReader::DayTables.Contains(d); }, lines);
  return lines;
}

}  // namespace Data
