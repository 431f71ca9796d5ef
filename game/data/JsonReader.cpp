#include "game/data/JsonReader.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "game/battle/Base.h"
#include "game/data/CellError.h"
#include "game/data/CellFormat.h"

namespace Data {
namespace {

// Adds the attribute of a {Key, Value} object; an attribute given twice is malformed.
template <class V>
void AddPair(engine::OrderedMap<Battle::BattleAttr, V>& out, const engine::JsonValue& pair, V value) {
  Battle::BattleAttr attr = Battle::Base::Get(pair["Key"].ToInt());
  if (!out.TryAdd(attr, std::move(value)))
    throw CellError(fmt::format("{}: attribute {} is given twice", pair.Where(), EnumGroup::NameOf(attr)));
}

}  // namespace

std::vector<int> JsonReader::ProcessMoreArrayToInt(const Text& cell) {
  return CellFormat::BarInts(cell, CellFormat::Warn::Split);
}

std::vector<std::string> JsonReader::ProcessMoreArrayToStr(const Text& cell) { return CellFormat::BarTexts(cell); }

std::optional<std::vector<std::vector<int>>> JsonReader::ProcessMoreArrayToIntsArray(const Text& cell) {
  return CellFormat::IntGroups(cell, CellFormat::Warn::Convert);
}

std::optional<std::vector<int>> JsonReader::ProcessMoreArrayToIntArray(const Text& cell) {
  return CellFormat::CommaInts(cell, CellFormat::Warn::Convert);
}

std::optional<std::vector<int>> JsonReader::ProcessMoreArrayToIntAndNull(const Text& cell) {
  if (!cell || CellFormat::IsNoValue(CellFormat::Clean(*cell))) return std::nullopt;
  return CellFormat::BarInts(cell, CellFormat::Warn::Silent);
}

engine::OrderedMap<Battle::BattleAttr, int> JsonReader::DecPackBattleAttrKv(const engine::JsonValue& pairs,
                                                                            int multiple) {
  engine::OrderedMap<Battle::BattleAttr, int> out;
  for (std::size_t i = 0; i < pairs.Size(); ++i) {
    engine::JsonValue pair = pairs.At(i);
    engine::JsonValue value = pair["Value"];
    if (value.IsAbsent() || value.IsNull()) continue;
    double scaled = std::floor(value.ToDouble() * multiple);
    if (!(scaled >= std::numeric_limits<int>::min() && scaled <= std::numeric_limits<int>::max()))
      throw CellError(fmt::format("{}: {} times {} is out of the integer range", value.Where(), value.Dump(), multiple));
    AddPair(out, pair, static_cast<int>(scaled));
  }
  return out;
}

engine::OrderedMap<Battle::BattleAttr, std::vector<int>> JsonReader::DecPackBattleAttrKvs(
    const engine::JsonValue& pairs) {
  engine::OrderedMap<Battle::BattleAttr, std::vector<int>> out;
  for (std::size_t i = 0; i < pairs.Size(); ++i) {
    engine::JsonValue pair = pairs.At(i);
    if (auto list = ProcessMoreArrayToIntAndNull(pair["Value"].ToText())) AddPair(out, pair, std::move(*list));
  }
  return out;
}

std::pair<bool, std::vector<ConditionGroup>> JsonReader::ProcessCondition(const Text& cell) {
  return CellFormat::ParseCondition(cell);
}

}  // namespace Data
