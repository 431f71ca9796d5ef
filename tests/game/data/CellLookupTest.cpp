// The cells that name roles, buffs and attributes, and the attribute columns of a row.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/JsonDocument.h"
#include "game/data/CellFormat.h"
#include "game/data/GlobalData.h"
#include "game/data/JsReader.h"
#include "game/data/JsonReader.h"
#include "tests/game/data/CellTestSupport.h"

namespace {

using Battle::BattleAttr;
using celltest::ErrorOf;
using celltest::kW1;
using Sys::JsReader;
using A = BattleAttr;
using Pairs = std::vector<std::pair<int, int>>;
using AttrPairs = std::vector<std::pair<A, double>>;

// A map's entries in its order, for comparing with a list.
template <class K, class V>
std::vector<std::pair<K, V>> Entries(const engine::OrderedMap<K, V>& map) {
  return {map.begin(), map.end()};
}

class CellLookups : public celltest::CellTest {};

// The partner in each pair may be an id or a role name. Names are resolved before the duplicate
// check, so "103,1|漓梦,2" fails because 漓梦 is 103 as well. Malformed pairs and unknown names are
// skipped, but a bad number or a null pair fails the load.
TEST_F(CellLookups, GiftExtraValues) {
  AddRole(103, "漓梦");
  AddRole(104, "柚叶");
  AddRole(105, "漓梦");  // a second role of that name: the first in load order wins
  struct Case {
    std::optional<std::string> cell;
    Pairs want;
    std::string error = {};
  } cases[] = {
      {"101,30|漓梦,20", {{101, 30}, {103, 20}}},
      {"101，30|柚叶，5", {{101, 30}, {104, 5}}},
      {"101,30|无名,5", {{101, 30}}},         // no such role: dropped
      {"101,30,5|102,1", {{102, 1}}},         // not a pair: dropped
      {"-1", {}},
      {"101,30|101,5", {}, "cell \"101,30|101,5\": partner 101 is given twice"},
      {"103,1|漓梦,2", {}, "cell \"103,1|漓梦,2\": partner 103 is given twice"},
      {"101,30|null", {}, "cell \"101,30|null\": the pair \"null\" holds no value"},
      {"101,x", {}, "cell \"101,x\": \"x\" is not a 32-bit integer"},
      {std::nullopt, {}, "the cell has no text"},
  };
  for (const auto& c : cases) {
    std::string shown = c.cell.value_or("(absent)");
    if (c.error.empty())
      EXPECT_EQ(Entries(JsReader::ProcessGiftMoreValue(c.cell)), c.want) << shown;
    else
      EXPECT_EQ(ErrorOf([&] { JsReader::ProcessGiftMoreValue(c.cell); }), c.error) << shown;
  }
  // Read once after the loop, so it covers all the cells: only the "-1" cell warns, and the
  // dropped pairs leave no trace in the log.
  EXPECT_EQ(Logged(), std::vector<std::string>{kW1 + "-1"});
}

// The name must match an attribute's display name exactly once spaces are removed. An unknown name
// or a wrong number of parts gives an empty map without an error, while a known name with an
// unreadable number fails the load.
TEST_F(CellLookups, RoleBonusCarriesAtMostOneAttribute) {
  struct Case {
    std::optional<std::string> cell;
    AttrPairs want;
    std::string error = {};
  } cases[] = {
      {"力量,0.1", {{A::CP, 0.1}}},
      {"最大生命值，5", {{A::MaxHP, 5}}},
      {"力 量 , 2", {{A::CP, 2}}},
      {"空值,5", {}},
      {"生命值,5", {}},  // the display name is 当前生命值
      {"力量,1,2", {}},
      {"力量", {}},
      {"null", {}},
      {"力量,abc", {}, "cell \"力量,abc\": \"abc\" is not a number"},
      {std::nullopt, {}, "the cell has no text"},
  };
  for (const auto& c : cases) {
    std::string shown = c.cell.value_or("(absent)");
    if (c.error.empty())
      EXPECT_EQ(Entries(JsReader::ProcessRoleAttr(c.cell)), c.want) << shown;
    else
      EXPECT_EQ(ErrorOf([&] { JsReader::ProcessRoleAttr(c.cell); }), c.error) << shown;
  }
}

// The two readers differ on what they cannot find. The enemy form keeps one entry per text, so
// three texts always give three ids here, with 0 for the unknown one; the food form leaves such
// entries out and its list gets shorter.
TEST_F(CellLookups, BuffNames) {
  using Texts = std::optional<std::vector<std::string>>;
  // Only these two buffs exist, so 4003 below shows that a numeric id is passed on without a
  // lookup.
  AddBuff(4001, "中毒");
  AddBuff(4002, "冻伤");
  // Enemy attack buffs: a number is an id as it stands, an unknown name stays as 0.
  EXPECT_EQ(JsReader::ProcessBuffs(Texts{{"4003", "中毒", "未知"}}), (std::vector<int>{4003, 4001, 0}));
  EXPECT_TRUE(JsReader::ProcessBuffs(std::nullopt).empty());
  // Food buffs: names only; an unknown name, or a number, adds nothing.
  EXPECT_EQ(JsReader::ProcessBuffGroup(Texts{{"冻伤", "未知", "4001", "中毒"}}), (std::vector<int>{4002, 4001}));
  EXPECT_TRUE(JsReader::ProcessBuffGroup(std::nullopt).empty());

  using Out = std::vector<std::array<int, 2>>;
  // Ids and probabilities are paired by position. If the lengths differ, nothing is paired at all,
  // rather than the part that fits.
  EXPECT_EQ(JsReader::ProcessBuffProbability({4000, 4001}, {30, 50}), (Out{{4000, 30}, {4001, 50}}));
  EXPECT_EQ(JsReader::ProcessBuffProbability({4000, 4001}, {50}), Out{});
  EXPECT_EQ(JsReader::ProcessBuffProbability({}, {}), Out{});
}

// A column counts only if its name is exactly an attribute's, so "hp" is ignored, and so is None.
// Empty text and null add no entry, which keeps a missing value apart from a 0.
TEST_F(CellLookups, AttributeColumnsOfARow) {
  auto doc = engine::JsonDocument::ParseArray(
      R"([{"Key": 1, "HP": 120.7, "hp": 5, "None": 3, "AP": "", "DF": "12.5", "Name": "x", "SP": null,
           "MaxHP": 2, "CC": 0.5},
          {"Key": 2, "AP": "abc"},
          {"Key": 3, "TH": true}])",
      "JsonL2/Character/role");
  // Without a list of attributes, values are cut to whole numbers: 120.7 becomes 120 and CC 0.5
  // becomes 0, still present as an entry.
  EXPECT_EQ(Entries(JsReader::DecPackBattleAttrKv(doc.Row(0))),
            (AttrPairs{{A::HP, 120}, {A::DF, 12}, {A::MaxHP, 2}, {A::CC, 0}}));
  // With a list, only its attributes are read and fractions are kept; MaxHP and CC drop out
  // because this list does not hold them.
  EXPECT_EQ(Entries(JsReader::DecPackBattleAttrKv(doc.Row(0), Data::GlobalData::EquipReadAttrs)),
            (AttrPairs{{A::HP, 120.7}, {A::DF, 12.5}}));
  // The same row through the other list yields only CC, now as 0.5 instead of 0.
  EXPECT_EQ(Entries(JsReader::DecPackBattleAttrKv(doc.Row(0), Data::GlobalData::EquipRefinedReadAttrs)),
            (AttrPairs{{A::CC, 0.5}}));
  // The message names the table, the row and the column, so a bad cell can be found in the data.
  EXPECT_EQ(ErrorOf([&] { JsReader::DecPackBattleAttrKv(doc.Row(1)); }),
            "JsonL2/Character/role, row 2, \"AP\": \"abc\" is not a number");
  // A boolean is not taken as 1; it is reported by its text, like any other unreadable value.
  EXPECT_EQ(ErrorOf([&] { JsReader::DecPackBattleAttrKv(doc.Row(2)); }),
            "JsonL2/Character/role, row 3, \"TH\": \"true\" is not a number");
}

// Each row is one numeric attribute key with its value. The value is multiplied by the second
// argument and loses its fraction: 1.55 * 10 = 15.5 gives 15. Rows whose value is absent or null
// are skipped, and the unknown key 1999 still yields an entry, under None.
TEST_F(CellLookups, OldFormatKeyValuePairs) {
  auto doc = engine::JsonDocument::ParseArray(
      R"([{"Key": 2001, "Value": 1.55}, {"Key": 2009}, {"Key": 1999, "Value": 2}, {"Key": 2010, "Value": null}])",
      "Json/numerical");
  auto pairs = Data::JsonReader::DecPackBattleAttrKv(doc.Root(), 10);
  EXPECT_EQ(Entries(pairs), (std::vector<std::pair<A, int>>{{A::CP, 15}, {A::None, 20}}))
      << "1.55 * 10 floored; an unknown key is None";

  // The document is a temporary that lives until this statement ends, so the returned lists are
  // read after it is gone.
  auto lists = Data::JsonReader::DecPackBattleAttrKvs(
      engine::JsonDocument::ParseArray(R"([{"Key": 2002, "Value": "1|2"}, {"Key": 2003, "Value": "null"},
                                           {"Key": 2004}])",
                                       "Json/numerical")
          .Root());
  // Only key 2002 yields an entry; the "null" text and the absent value add no empty lists.
  ASSERT_EQ(lists.Size(), 1u);
  EXPECT_EQ(lists.At(A::AGI), (std::vector<int>{1, 2}));

  // A repeated key fails the load instead of letting one of the two values win silently.
  auto twice = engine::JsonDocument::ParseArray(R"([{"Key": 2001, "Value": 1}, {"Key": 2001, "Value": 2}])", "Json/x");
  EXPECT_EQ(ErrorOf([&] { Data::JsonReader::DecPackBattleAttrKv(twice.Root(), 1); }),
            "Json/x: attribute CP is given twice");
  // The check is made on the product, and the message shows both factors.
  auto huge = engine::JsonDocument::ParseArray(R"([{"Key": 2001, "Value": 1e300}])", "Json/x");
  EXPECT_EQ(ErrorOf([&] { Data::JsonReader::DecPackBattleAttrKv(huge.Root(), 100); }),
            "Json/x, \"Value\": 1e+300 times 100 is out of the integer range");
}

// These two readers never fail a load: what they cannot read becomes 0 or None.
TEST_F(CellLookups, LoaderInlineForms) {
  using Data::CellFormat;
  // Surrounding spaces are accepted, but a fraction is not cut: "2.5" gives 0, not 2.
  for (auto [cell, want] : std::vector<std::pair<std::optional<std::string>, int>>{
           {"5", 5}, {" -7 ", -7}, {"", 0}, {"2.5", 0}, {"word", 0}, {std::nullopt, 0}})
    EXPECT_EQ(CellFormat::IntOrZero(cell), want) << cell.value_or("(absent)");
  // Accepts a numeric key or a display name. The code's own name "AP" is neither, so it gives
  // None, as does the partial display name 生命值.
  for (auto [cell, want] : std::vector<std::pair<std::optional<std::string>, A>>{{"2010", A::AP},
                                                                                {"1999", A::None},
                                                                                {"攻击力", A::AP},
                                                                                {"生命值", A::None},
                                                                                {"AP", A::None},
                                                                                {std::nullopt, A::None}})
    EXPECT_EQ(CellFormat::AttrByNumberOrName(cell), want) << cell.value_or("(absent)");
}

}  // namespace
