/*
 * Loads the gift code, curse, price, refining and drop weight tables and checks which rows survive
 * and under which key. Some tables are keyed by a value in the row, such as the code text, while
 * the counted ones number their rows from 1 by position. The complete fixture shows repeated keys
 * and row limits, and the counted fixture shows an empty cell ending a table early.
 */
#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/data/JsReader.h"
#include "tests/game/data/tables/TableTestSupport.h"

namespace {

using Sys::JsReader;
using tabletest::Keys;

using EconomyTables = tabletest::CompleteTables;

TEST_F(EconomyTables, GiftCodesFirstRowWinsEmptyCodesSkippedNoValueGrantsNothing) {
  Load(JsReader::LoadLiBaoMa);
  // Rows: HELLO, HELLO again, no code, hello, EMPTY with Value null, "" with a bad Value, 2026.
  ASSERT_EQ(Keys(JsReader::GiftCodeTables), (std::vector<std::string>{"HELLO", "hello", "EMPTY", "2026"}));
  using Groups = std::vector<std::vector<int>>;
  // The first HELLO row has Key 1, so this shows that the repeated code did not overwrite it.
  EXPECT_EQ(JsReader::GiftCodeTables.At("HELLO").Key, 1);
  EXPECT_EQ(JsReader::GiftCodeTables.At("HELLO").GiveItem, (Groups{{100, 50}}));
  // Codes differ by case, so hello is an entry of its own with its own two reward groups.
  EXPECT_EQ(JsReader::GiftCodeTables.At("hello").GiveItem, (Groups{{101, 200}, {100, 30}}));
  EXPECT_EQ(JsReader::GiftCodeTables.At("EMPTY").Key, 5);
  // A null Value keeps the code with no groups, whereas an empty code drops its row. The bad Value
  // in that dropped row raises no error, and 2026 after it still loads.
  EXPECT_EQ(JsReader::GiftCodeTables.At("EMPTY").GiveItem, Groups{});
  EXPECT_EQ(JsReader::GiftCodeTables.At("2026").GiveItem, (Groups{{101, 5}})) << "a number cell, a full-width comma";
}

TEST_F(EconomyTables, CurseDrainKeepsTheFirstRowOfALayer) {
  Load(JsReader::LoadZuZhou);
  EXPECT_EQ((std::vector<std::pair<int, int>>{JsReader::CvDel.begin(), JsReader::CvDel.end()}),
            (std::vector<std::pair<int, int>>{{1, 1}, {2, 2}, {3, 4}}));
}

TEST_F(EconomyTables, CountedTablesAreNumberedFromOneAndCutAtTheirRowLimits) {
  for (auto load : {JsReader::LoadProbability, JsReader::LoadBattleGold, JsReader::LoadPrice,
                    JsReader::LoadRefinedValue})
    Load(load);
  // 12, 11, 7 and 7 rows in the files.
  EXPECT_EQ(Keys(JsReader::DropProbabilityList), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  // Eleven gold rows are cut to ten, just as the twelve weight rows are. Prices keep 5 of 7 rows
  // and refining keeps 6 of 7.
  EXPECT_EQ(Keys(JsReader::BattleGold), Keys(JsReader::DropProbabilityList));
  EXPECT_EQ(Keys(JsReader::BattleGoPower), Keys(JsReader::DropProbabilityList));
  for (const auto* prices : {&JsReader::SellItem, &JsReader::BuyGift, &JsReader::BuyFood})
    EXPECT_EQ(Keys(*prices), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(Keys(JsReader::RefinedPriceList), (std::vector<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(Keys(JsReader::RefinedValueList), Keys(JsReader::RefinedPriceList));

  // Read by position: L1 to L5 are the weights of qualities 1 to 5.
  EXPECT_EQ(JsReader::DropProbabilityList.At(1), (std::array<int, 5>{59, 21, 10, 7, 3}));
  // The last kept row is checked as well as the first, so numbering that slips by one would show.
  EXPECT_EQ(JsReader::DropProbabilityList.At(10), (std::array<int, 5>{50, 30, 10, 7, 3}));
  // One loader fills both maps under the same number: row 3 gives 30 and 150 as gold, 3 and 15 as
  // power.
  EXPECT_EQ(JsReader::BattleGold.At(3), (std::array<int, 2>{30, 150}));
  EXPECT_EQ(JsReader::BattleGoPower.At(3), (std::array<int, 2>{3, 15}));
  EXPECT_EQ(JsReader::SellItem.At(5), 25);
  EXPECT_EQ(JsReader::BuyGift.At(5), 100);
  EXPECT_EQ(JsReader::BuyFood.At(5), 50);
  EXPECT_EQ(JsReader::RefinedPriceList.At(2), (std::array<int, 6>{200, 210, 220, 230, 240, 250}));
  EXPECT_EQ(JsReader::RefinedValueList.At(6), (std::array<int, 6>{6, 7, 8, 9, 10, 11}));
}

TEST_F(EconomyTables, ColosseumWeightsByKeyUpToTheFirstEmptyRow) {
  Load(JsReader::LoadColosseumProbability);
  // Keyed by the Key column and not by position, so 3 stays ahead of 1.
  ASSERT_EQ(Keys(JsReader::ColosseumDropProbabilityList), (std::vector<int>{3, 1}));
  EXPECT_EQ(JsReader::ColosseumDropProbabilityList.At(3), (std::array<float, 5>{0.5f, 0.3f, 0.15f, 0.05f, 0}));
  // The f suffix matters: a float holding 0.7 is not equal to the double 0.7.
  EXPECT_EQ(JsReader::ColosseumDropProbabilityList.At(1)[0], 0.7f);
}

struct CountedTables : tabletest::TableTest {
  CountedTables() : TableTest("counted") {}
};

// An empty cell and a missing one both stop the count without an error, and the stopping row gets
// no number.
TEST_F(CountedTables, AnEmptyFirstCellEndsTheTable) {
  Load(JsReader::LoadProbability);  // the fourth row's L1 is empty
  EXPECT_EQ(Keys(JsReader::DropProbabilityList), (std::vector<int>{1, 2, 3}));
  Load(JsReader::LoadRefinedValue);  // the third row has no L1
  EXPECT_EQ(Keys(JsReader::RefinedPriceList), (std::vector<int>{1, 2}));
  EXPECT_EQ(Keys(JsReader::RefinedValueList), (std::vector<int>{1, 2}));
}

}  // namespace
