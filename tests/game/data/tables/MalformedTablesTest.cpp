/*
 * Feeds loaders broken tables and checks both the error they end with and what they had stored by
 * then. Run turns a failure into an Outcome with an error text and no result, so one test can go
 * through many failures in a row. The texts are compared in full, which makes their wording part
 * of what is tested. Rows are stored one at a time and are not rolled back, as the second test
 * shows.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/data/JsReader.h"
#include "tests/game/data/tables/TableTestSupport.h"

namespace {

using Sys::JsReader;
using tabletest::Keys;
using tabletest::Outcome;

struct MalformedTables : tabletest::TableTest {
  MalformedTables() : TableTest("malformed") {}
};

// Every malformed table ends its loader with an error that names the asset, the row with its
// Key, the column and the cell.
TEST_F(MalformedTables, TheErrorNamesAssetRowKeyColumnAndCell) {
  // Pairs a loader with the error it must end in. A text ending in a colon and a space is taken as
  // a prefix only.
  struct Case {
    tabletest::Loader load;
    std::string error;
  };
  // Rows count from 1 and the Key follows in brackets, so row 2 (Key 101) can be found either way.
  // A missing column reads "no cell" in place of a quoted one, and a list cell such as 3|x also
  // quotes the part that failed. Errors about a whole row or table leave out what they cannot
  // name. In the last case > is taken as the operator, which leaves =5 as the value.
  const Case cases[] = {
      {JsReader::LoadRole, R"(JsonL2/Character/role, row 2 (Key 101), column "AP", cell "abc": not a number)"},
      {JsReader::LoadEnemy,
       R"(JsonL2/Character/enemy, row 2 (Key 201), column "BuffProbability", cell "30,20": "30,20" is not a 32-bit integer)"},
      {JsReader::LoadTalent, R"(JsonL2/goods/talent, row 1 (Key 九千), column "Key", cell "九千": not a 32-bit integer)"},
      {JsReader::LoadAch, R"(JsonL2/goods/ach, row 1 (Key 8001), column "Reward", no cell: not a 32-bit integer)"},
      {JsReader::LoadBuff, R"(JsonL2/goods/buff, row 1 (Key 4000), column "Value", cell "high": not a number)"},
      {JsReader::LoadGuWu, R"(JsonL2/goods/guwu, row 1 (Key 3001), column "Quality", cell "2.5": not a 32-bit integer)"},
      {JsReader::LoadEquip,
       R"(JsonL2/goods/equip, row 2 (Key 1002), column "Price", cell "3|x": "x" is not a 32-bit integer)"},
      {JsReader::LoadFood, R"(JsonL2/goods/food, row 1 (Key 5001), column "GetBuff", no cell: the cell has no text)"},
      {JsReader::LoadGift,
       R"(JsonL2/goods/gift, row 1 (Key 6001), column "MoreValue", cell "101,30|101,5": partner 101 is given twice)"},
      {JsReader::LoadClassResidential,
       R"(JsonL2/Place/Residential, row 1 (Key 1), column "Unlock", cell "2.5": not a 32-bit integer)"},
      {JsReader::LoadClassMark, "JsonL2/Place/mark, row 2: the row is not an object"},
      {JsReader::LoadClassSchool,
       R"(JsonL2/Place/School, row 2 (Key 7), column "Key", cell "7": the key is already in the table)"},
      {JsReader::LoadLocation, R"(JsonL2/Place/location, row 1 (Key 1), column "Depth", no cell: not a 32-bit integer)"},
      {JsReader::LoadLiBaoMa,
       R"(JsonL2/economy/libaoma, row 2 (Key 2), column "Value", cell "100": a reward group needs an item id and an amount)"},
      {JsReader::LoadZuZhou, R"(JsonL2/economy/zuzhou, row 1 (Key 1), column "CV", cell "x": not a 32-bit integer)"},
      {JsReader::LoadProbability,
       R"(JsonL2/economy/probability, row 2 (Key 2), column "L3", cell "七": not a 32-bit integer)"},
      {JsReader::LoadColosseumProbability,
       R"(JsonL2/economy/guwu_guaji, row 2 (Key 1), column "Key", cell "1": the key is already in the table)"},
      {JsReader::LoadBattleGold,
       R"(JsonL2/economy/gold_shenyuan, row 2 (Key 2), column "Boss", no cell: not a 32-bit integer)"},
      {JsReader::LoadPrice, "JsonL2/economy/gold_guwu: the table is not a JSON array"},
      {JsReader::LoadRefinedValue, "JsonL2/economy/gold_jinglian: parse error at line 2, column 23: "},
      {JsReader::LoadDay, R"(JsonL2/end/day, row 2 (Key 1), column "Key", cell "1": the key is already in the table)"},
      {JsReader::LoadTask, R"(JsonL2/end/Task, row 1 (Key 1), column "Condition", cell "2001>=5": "=5" is not a 32-bit integer)"},
  };
  for (const auto& c : cases) {
    Outcome out = Run(c.load);
    EXPECT_TRUE(out.done);
    // No result is different from false: false is the answer for a missing table, and nullopt
    // means that the loader ended with an error.
    EXPECT_EQ(out.result, std::nullopt) << c.error;
    // This applies to the parse error of gold_jinglian, whose ending is worded by the JSON parser.
    // If the actual error is shorter than the prefix, substr returns what there is and the
    // comparison fails without throwing.
    if (c.error.ends_with(": "))
      EXPECT_EQ(out.error.substr(0, c.error.size()), c.error);  // the parser's own reason follows
    else
      EXPECT_EQ(out.error, c.error);
  }
}

TEST_F(MalformedTables, RowsBeforeTheBadOneStay) {
  // The exact text is covered above. Here the load only has to fail, or the key lists below would
  // prove nothing about a bad row.
  EXPECT_NE(Run(JsReader::LoadEquip).error, "");
  EXPECT_EQ(Keys(JsReader::EquipTables), (std::vector<int>{1001}));
  // Row 2 fails at its Price, and its quality must not be listed either: an id here without its
  // row in EquipTables would lead nowhere.
  EXPECT_EQ(Keys(JsReader::QualityEquip), (std::vector<int>{2}));
  EXPECT_NE(Run(JsReader::LoadLiBaoMa).error, "");
  EXPECT_EQ(Keys(JsReader::GiftCodeTables), (std::vector<std::string>{"HELLO"}));
  EXPECT_NE(Run(JsReader::LoadBattleGold).error, "");
  // Row 2 has no Boss cell, so the loader must read the whole row before it stores any part of it.
  EXPECT_EQ(Keys(JsReader::BattleGold), (std::vector<int>{1}));
  EXPECT_EQ(Keys(JsReader::BattleGoPower), (std::vector<int>{1})) << "the bad row adds to neither";
}

}  // namespace
