/*
 * Parses the text of one table cell into a bool, integer or float, or cuts it into parts at each
 * bar. Bool and 64-bit cells are trimmed of ASCII white space here, while 32-bit and float cells
 * go to the engine's number parser. A failure throws a CellError holding only the reason, and the
 * table reader adds the row and column.
 */
#include "game/data/ExcelCell.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/NumberText.h"

namespace Data {
namespace {

std::string_view Trimmed(std::string_view text) {
  auto space = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  while (!text.empty() && space(text.front())) text.remove_prefix(1);
  while (!text.empty() && space(text.back())) text.remove_suffix(1);
  return text;
}

// Folds only ASCII capitals of the text, so the second argument must already be lower-case.
bool SameLetters(std::string_view text, std::string_view lower) {
  if (text.size() != lower.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != lower[i]) return false;
  }
  return true;
}

}  // namespace

bool ExcelCell::ToBool(std::string_view cell) {
  std::string_view text = Trimmed(cell);
  if (SameLetters(text, "true")) return true;
  if (SameLetters(text, "false")) return false;
  throw CellError("not true or false");
}

std::int32_t ExcelCell::ToInt32(std::string_view cell) {
  if (auto value = engine::NumberText::ToInt32(cell)) return *value;
  throw CellError("not a 32-bit integer");
}

std::int64_t ExcelCell::ToInt64(std::string_view cell) {
  std::string_view text = Trimmed(cell);
  // from_chars accepts no leading plus, so one is dropped first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  std::int64_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Parsing must also reach the end of the text, so "12x" fails instead of giving 12.
  if (text.empty() || text.front() == '+' || error != std::errc() || end != text.data() + text.size())
    throw CellError("not a 64-bit integer");
  return value;
}

float ExcelCell::ToFloat(std::string_view cell) {
  auto value = engine::NumberText::ToDouble(cell);
  if (!value) throw CellError("not a number");
  if (std::fabs(*value) > static_cast<double>(std::numeric_limits<float>::max()))
    throw CellError("out of the float range");
  return static_cast<float>(*value);
}

std::vector<std::string> ExcelCell::Split(std::string_view cell) {
  std::vector<std::string> parts;
  for (std::size_t start = 0;;) {
    // "1||2" gives three parts with an empty middle one, and an empty cell gives one empty part,
    // not none.
    std::size_t bar = cell.find('|', start);
    parts.emplace_back(cell.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start));
    if (bar == std::string_view::npos) return parts;
    start = bar + 1;
  }
}

}  // namespace Data
