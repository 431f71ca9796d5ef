/*
 * Loads the five town districts and the abyss layers and checks their rows. The districts share
 * AllPlaceTables, which holds one map of cards for each of them, so a card is found by district
 * and key together. The card rules are checked as a list of cases that covers the ways a cell can
 * be written.
 */
#include <climits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/data/JsReader.h"
#include "tests/game/data/tables/TableTestSupport.h"

namespace {

using P = EnumGroup::TownPlace;
using Sys::JsReader;
using tabletest::Keys;

class PlaceTables : public tabletest::CompleteTables {
 protected:
  // Roles go first: a card gets its Figure by having the name of a role, so 漓梦 becomes 101 only if
  // that table is already filled.
  void LoadDistricts() {
    Load(JsReader::LoadRole);
    for (auto load : {JsReader::LoadClassResidential, JsReader::LoadClassMark, JsReader::LoadClassSquare,
                      JsReader::LoadClassSchool, JsReader::LoadClassAssociation})
      Load(load);
  }
  static const Data::PlaceData::Place& Card(P district, int key) { return JsReader::AllPlaceTables.At(district).At(key); }
};

TEST_F(PlaceTables, EachDistrictFileFillsItsOwnMap) {
  LoadDistricts();
  EXPECT_EQ(Keys(JsReader::AllPlaceTables), (std::vector<P>{P::居民区, P::集市, P::广场, P::学校, P::探窟协会}));
  EXPECT_EQ(Keys(JsReader::AllPlaceTables.At(P::居民区)), (std::vector<int>{1, 2, 3, 4}));
  // The same Key in another district's file is another card.
  EXPECT_EQ(Card(P::集市, 1).Name, "杂货摊");
  EXPECT_EQ(Card(P::广场, 10).Path, "fountain");
  EXPECT_EQ(Card(P::探窟协会, 30).Context, "贴满了委托。");
}

TEST_F(PlaceTables, PersonCardsUnlockRulesAndDayRules) {
  LoadDistricts();
  struct Case {
    P district;
    int key;
    int figure;
    // INT_MIN stands for no unlock rule, which leaves negative values such as -3 free to be rules.
    int unlock;
    std::vector<int> day;
  };
  // Unlock counts only as a number written with a decimal point: 2.0 gives 2, but the integer 2
  // and the text "2" give no rule. Day 3|5 splits into {3, 5}. Null, empty text and -1 mean no day
  // rule, yet -4 is kept as a value.
  const Case cases[] = {
      {P::居民区, 1, 101, 2, {3, 5}},         // named like a role; Unlock 2.0; Day 3|5
      {P::居民区, 2, 0, INT_MIN, {}},         // Unlock the integer 2; Day null
      {P::居民区, 3, 0, INT_MIN, {}},         // Unlock the text "2"; Day -1
      {P::居民区, 4, 0, -3, {-4}},            // Unlock -3.0; Day -4
      {P::集市, 1, 0, INT_MIN, {}},           // no Unlock; Day ""
      {P::广场, 10, 0, INT_MIN, {}},          // neither column
      {P::学校, 20, 102, 9002, {2, 9}},       // a talent id as the unlock rule
  };
  for (const auto& c : cases) {
    const auto& card = Card(c.district, c.key);
    EXPECT_EQ(card.Figure, c.figure) << card.Name;
    EXPECT_EQ(card.Unlock, c.unlock) << card.Name;
    EXPECT_EQ(card.Day, c.day) << card.Name;
  }
  const auto& limeng = Card(P::居民区, 1);
  EXPECT_EQ(limeng.Name, "漓梦");
  EXPECT_EQ(limeng.Context, "她在药铺门口。");
  EXPECT_EQ(limeng.Path, "limeng");
}

TEST_F(PlaceTables, AbyssLayers) {
  Load(JsReader::LoadLocation);
  ASSERT_EQ(Keys(JsReader::LocationTableList), (std::vector<int>{1, 2}));
  const auto& forest = JsReader::LocationTableList.At(1);
  EXPECT_EQ(forest.Name, "幽暗森林");
  EXPECT_EQ(forest.Display, "layer_forest");
  EXPECT_EQ(forest.Background, "bg_forest");
  EXPECT_EQ(forest.Depth, 300);
  EXPECT_EQ(JsReader::LocationTableList.At(2).Depth, 800);
}

}  // namespace
