#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/battle/BattleAttr.h"
#include "game/data/ConditionGroup.h"

namespace Data {

// The cell mini-formats that both table readers share: the no-value markers, bar and comma lists,
// strict numbers, the two warnings and the condition language. Sys::JsReader and Data::JsonReader
// build their cell functions from these. A cell arrives as the JSON reader's text of a property:
// no value (std::nullopt) for an absent property or a JSON null.
//
// Every malformed cell throws CellError quoting the cell; no-value cells are not errors.
class CellFormat {
 public:
  using Text = std::optional<std::string>;
  // Which warning a function logs for a no-value cell.
  enum class Warn { Silent, Split, Convert };

  CellFormat() = delete;

  // The text with every U+0020 space removed (other white space stays).
  static std::string Clean(std::string_view text);
  // Whether a cleaned text is one of the no-value markers: "null", "-1" or empty.
  static bool IsNoValue(std::string_view cleaned);
  // The pieces between separators, empty ones included, in text order.
  static std::vector<std::string> Split(std::string_view text, std::string_view separator);
  // The comma a text uses: the full-width "，" when it holds one, else ",".
  static std::string_view CommaOf(std::string_view text);

  // A signed 32-bit integer, white space around it allowed; throws CellError naming the piece and
  // the cell it came from.
  static int ParseInt(std::string_view piece, std::string_view cell);
  // A decimal number with "." as the decimal point; throws CellError likewise.
  static double ParseNumber(std::string_view piece, std::string_view cell);
  // The text of a cell that must have one; throws CellError for an absent cell.
  static const std::string& Require(const Text& cell);

  // Logs the warning for a no-value cell (W1 for Split, W2 for Convert) with its cleaned text.
  static void LogNoValue(Warn warn, std::string_view cleaned);

  // Bar list of integers, empty pieces skipped; an absent or no-value cell gives an empty list.
  static std::vector<int> BarInts(const Text& cell, Warn warn);
  // Bar list of texts, empty pieces skipped; a no-value cell gives an empty list and W1.
  static std::vector<std::string> BarTexts(const Text& cell);
  // Comma list of integers, empty pieces failing; no value for a no-value cell.
  static std::optional<std::vector<int>> CommaInts(const Text& cell, Warn warn);
  // Bar list of comma groups of integers, the comma chosen once for the whole cell; no value for a
  // no-value cell.
  static std::optional<std::vector<std::vector<int>>> IntGroups(const Text& cell, Warn warn);

  // The condition language: terms "id>n", "id<n", "id=n" joined by "|" (any) or "&" (all). The
  // text is taken as it is, not cleaned.
  static std::pair<bool, std::vector<ConditionGroup>> ParseCondition(const Text& cell);

  // Loader forms: an integer cell or 0 for anything else (absent, empty, 2.5, a word).
  static int IntOrZero(const Text& cell);
  // An attribute given by its number (None when no member has it) or by its display name.
  static Battle::BattleAttr AttrByNumberOrName(const Text& cell);
};

}  // namespace Data
