/*
 * Turns the text of table cells into integers, lists, groups and condition terms. The list readers
 * share one path: clean the text, test it for a no-value marker, split it, then parse each piece.
 * The original cell text travels along to the number parsers only so that a CellError can quote
 * it. ParseCondition and the two loader forms at the end work on the uncleaned text. Nothing is
 * kept between calls, so they can be made in any order.
 */
#include "game/data/CellFormat.h"

#include <fmt/format.h>

#include "engine/core/NumberText.h"
#include "engine/log/Log.h"
#include "game/battle/Base.h"
#include "game/data/CellError.h"

namespace Data {
namespace {

constexpr std::string_view kFullWidthComma = "\xEF\xBC\x8C";  // "，" U+FF0C

// A no-value cell, cleaned, or the cleaned text to work on.
struct Cleaned {
  std::string text;
  bool noValue;
};

// The no-value warning is logged here, once per cell, so callers only have to test noValue.
Cleaned CleanCell(const std::string& cell, CellFormat::Warn warn) {
  Cleaned c{CellFormat::Clean(cell), false};
  c.noValue = CellFormat::IsNoValue(c.text);
  if (c.noValue) CellFormat::LogNoValue(warn, c.text);
  return c;
}

std::vector<int> ParseInts(const std::vector<std::string>& pieces, std::string_view cell) {
  std::vector<int> out;
  out.reserve(pieces.size());
  for (const auto& piece : pieces) out.push_back(CellFormat::ParseInt(piece, cell));
  return out;
}

// "5>10" gives AttrID 5, Operate 1 and Value 10. Since ">" is tried first, "3>=5" is split there
// and fails on "=5".
ConditionGroup ParseTerm(const std::string& piece, std::string_view cell) {
  ConditionGroup term;
  static constexpr std::string_view kOperators = "><=";  // tested in this order; 1, 2, 3
  for (std::size_t i = 0; i < kOperators.size(); ++i) {
    if (piece.find(kOperators[i]) == std::string::npos) continue;
    auto parts = CellFormat::Split(piece, kOperators.substr(i, 1));
    term.AttrID = CellFormat::ParseInt(parts[0], cell);
    term.Operate = static_cast<int>(i) + 1;
    term.Value = CellFormat::ParseInt(parts[1], cell);
    return term;
  }
  // Without an operator the term keeps its zeros instead of throwing, as for the empty last piece
  // of "5>1|".
  return term;
}

}  // namespace

// Going byte by byte is fine for UTF-8, where the space byte never occurs inside a longer
// character.
std::string CellFormat::Clean(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text)
    if (c != ' ') out.push_back(c);
  return out;
}

// The whole text is compared, so "-1" means no value while "-1|3" is an ordinary list that holds
// -1.
bool CellFormat::IsNoValue(std::string_view cleaned) {
  return cleaned.empty() || cleaned == "null" || cleaned == "-1";
}

// There is at least one piece, even for empty text; "1||2" gives "1", "" and "2". The separator
// must not be empty, or the search would never advance.
std::vector<std::string> CellFormat::Split(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  for (std::size_t at; (at = text.find(separator, start)) != std::string_view::npos; start = at + separator.size())
    pieces.emplace_back(text.substr(start, at - start));
  pieces.emplace_back(text.substr(start));
  return pieces;
}

// Just one kind of comma splits a text: "1，2,3" becomes "1" and "2,3", and the latter then fails
// as an integer. The returned view points at a constant, so it may outlive the text.
std::string_view CellFormat::CommaOf(std::string_view text) {
  return text.find(kFullWidthComma) != std::string_view::npos ? kFullWidthComma : std::string_view(",");
}

int CellFormat::ParseInt(std::string_view piece, std::string_view cell) {
  if (auto v = engine::NumberText::ToInt32(piece)) return *v;
  throw CellError(fmt::format("cell \"{}\": \"{}\" is not a 32-bit integer", cell, piece));
}

double CellFormat::ParseNumber(std::string_view piece, std::string_view cell) {
  if (auto v = engine::NumberText::ToDouble(piece)) return *v;
  throw CellError(fmt::format("cell \"{}\": \"{}\" is not a number", cell, piece));
}

// The result refers into the cell, so it is valid only as long as the cell is.
const std::string& CellFormat::Require(const Text& cell) {
  if (!cell) throw CellError("the cell has no text");
  return *cell;
}

void CellFormat::LogNoValue(Warn warn, std::string_view cleaned) {
  if (warn == Warn::Split)
    engine::Log::Warning("转换分割选项 转换错误,请检查表是否正常 输入为{}", cleaned.empty() ? "空值" : cleaned);
  else if (warn == Warn::Convert)
    engine::Log::Warning("有数据转换错误,请检查表是否正常 输入为{}", cleaned);
}

std::vector<int> CellFormat::BarInts(const Text& cell, Warn warn) {
  // An absent cell is an empty list without a warning here, whereas BarTexts throws for it.
  if (!cell) return {};
  Cleaned c = CleanCell(*cell, warn);
  if (c.noValue) return {};
  std::vector<int> out;
  for (const auto& piece : Split(c.text, "|"))
    if (!piece.empty()) out.push_back(ParseInt(piece, *cell));
  return out;
}

std::vector<std::string> CellFormat::BarTexts(const Text& cell) {
  Cleaned c = CleanCell(Require(cell), Warn::Split);
  if (c.noValue) return {};
  std::vector<std::string> out;
  for (auto& piece : Split(c.text, "|"))
    if (!piece.empty()) out.push_back(std::move(piece));
  return out;
}

std::optional<std::vector<int>> CellFormat::CommaInts(const Text& cell, Warn warn) {
  Cleaned c = CleanCell(Require(cell), warn);
  if (c.noValue) return std::nullopt;
  return ParseInts(Split(c.text, CommaOf(c.text)), *cell);
}

std::optional<std::vector<std::vector<int>>> CellFormat::IntGroups(const Text& cell, Warn warn) {
  Cleaned c = CleanCell(Require(cell), warn);
  if (c.noValue) return std::nullopt;
  // Chosen before the split at "|", so all groups must use the same comma. "1,2|3" gives {1,2} and
  // {3}.
  std::string_view comma = CommaOf(c.text);
  std::vector<std::vector<int>> groups;
  for (const auto& group : Split(c.text, "|")) groups.push_back(ParseInts(Split(group, comma), *cell));
  return groups;
}

std::pair<bool, std::vector<ConditionGroup>> CellFormat::ParseCondition(const Text& cell) {
  const std::string& text = Require(cell);
  bool any = text.find('|') != std::string::npos;
  bool all = text.find('&') != std::string::npos;
  std::vector<ConditionGroup> terms;
  if (!any && !all) {
    terms.push_back(ParseTerm(text, text));
    return {false, terms};
  }
  for (const auto& piece : Split(text, any ? "|" : "&")) terms.push_back(ParseTerm(piece, text));
  // The flag is true only for "|": "5>10&6<3" returns false with two terms, and a lone term
  // returns false as well.
  return {any, terms};
}

int CellFormat::IntOrZero(const Text& cell) {
  if (!cell) return 0;
  return engine::NumberText::ToInt32(*cell).value_or(0);
}

Battle::BattleAttr CellFormat::AttrByNumberOrName(const Text& cell) {
  if (!cell) return Battle::BattleAttr::None;
  // The number is tried first, so a cell such as "3" is never looked up as a name.
  if (auto number = engine::NumberText::ToInt32(*cell)) return Battle::Base::Get(*number);
  return Battle::Base::GetFromName(*cell);
}

}  // namespace Data
