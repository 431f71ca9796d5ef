// The derived-value formulas, the run-start primaries and the percent reader.
#include "game/battle/Calculate.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "tests/game/battle/BattleFixture.h"

namespace {

using A = Battle::BattleAttr;
using C = Battle::Calculate;
using Player = Data::GameSave::Player;

// Each test gets its starting state from BattleFixture; Wear puts equipment on a character by id,
// and the formulas read it back by that id.
class CalculateTest : public BattleFixture {};

TEST_F(CalculateTest, DerivedFormulas) {
  struct Case {
    std::string name;
    Values protagonistEquipment;
    // Held as a function so the formula runs only after the loop has dressed the protagonist; a
    // value computed while the table is built would miss the equipment.
    std::function<Battle::AttrKV()> formula;
    A attr;
    double expected;
  } cases[] = {
      {"PH 0", {}, [] { return C::HpCalc(0, 100); }, A::HP, 10},
      {"PH 2: 2.83 + 10 up", {}, [] { return C::HpCalc(2, 100); }, A::HP, 13},
      {"PH 4", {}, [] { return C::HpCalc(4, 100); }, A::HP, 18},
      {"equipment fraction rounds up", {{A::HP, 2.5}}, [] { return C::HpCalc(0, 100); }, A::HP, 13},
      {"health never below 1", {{A::HP, -50}}, [] { return C::HpCalc(4, 100); }, A::HP, 1},
      {"a negative PH has no power", {}, [] { return C::HpCalc(-3, 100); }, A::HP, 10},
      {"DF of PH 0", {}, [] { return C::DfCalc(0, 100); }, A::DF, 0},
      {"DF of PH 4: 4.59 up", {}, [] { return C::DfCalc(4, 100); }, A::DF, 5},
      {"DF of PH 10: 12.59 up", {}, [] { return C::DfCalc(10, 100); }, A::DF, 13},
      {"DF equipment after the ceiling", {{A::DF, 0.5}}, [] { return C::DfCalc(4, 100); }, A::DF, 5.5},
      {"DF has no floor", {{A::DF, -10}}, [] { return C::DfCalc(4, 100); }, A::DF, -5},
      {"DF of a negative PH", {}, [] { return C::DfCalc(-3, 100); }, A::DF, 0},
      {"AP: ceil(3.5) + 3", {}, [] { return C::ApCalc(3, 7, 100); }, A::AP, 7},
      {"AP with equipment", {{A::AP, 2.5}}, [] { return C::ApCalc(3, 7, 100); }, A::AP, 9.5},
      {"AP never below 1", {{A::AP, -100}}, [] { return C::ApCalc(3, 7, 100); }, A::AP, 1},
      {"TH: ceil(3.5) + 2", {}, [] { return C::ThCalc(7, 2, 100); }, A::TH, 6},
      {"SS: 2 + floor(3.5)", {}, [] { return C::SsCalc(2, 7, 100); }, A::SS, 5},
      {"SS has no floor", {{A::SS, -20}}, [] { return C::SsCalc(2, 7, 100); }, A::SS, -15},
      {"SP", {{A::SP, 1.5}}, [] { return C::SpeedCalc(3, 4, 100); }, A::SP, 8.5},
      {"CC", {{A::CC, 2}}, [] { return C::CcCalc(5, 100); }, A::CC, 7},
      {"CE", {}, [] { return C::CeCalc(3, 100); }, A::CE, 3},
      {"CV takes no equipment", {{A::CV, 50}}, [] { return C::CvCalc(4); }, A::CV, 20},
      {"CV of a huge PR does not wrap", {}, [] { return C::CvCalc(1'000'000'000); }, A::CV, 5e9},
      {"BD without block", {}, [] { return C::BdCalc(100); }, A::BD, 0},
      {"BD 100", {{A::BD, 100}}, [] { return C::BdCalc(100); }, A::BD, 1},
      {"BD 150 up", {{A::BD, 150}}, [] { return C::BdCalc(100); }, A::BD, 2},
      {"PD", {{A::PD, 3.5}}, [] { return C::PdCalc(100); }, A::PD, 3.5},
      {"BS", {{A::BS, 4}}, [] { return C::BsCalc(100); }, A::BS, 4},
      {"SI", {{A::SI, 6}}, [] { return C::SiCalc(100); }, A::SI, 6},
  };
  for (const Case& c : cases) {
    // Worn pieces add up, so what the previous case wore would otherwise count in this one.
    Player::Equip.清空装备();
    if (!c.protagonistEquipment.Empty()) Wear(100, c.protagonistEquipment);
    Battle::AttrKV kv = c.formula();
    // The result also carries its attribute, which callers use to store it, so a right number
    // under the wrong attribute fails too.
    EXPECT_EQ(kv.Type, c.attr) << c.name;
    EXPECT_DOUBLE_EQ(kv.Value, c.expected) << c.name;
  }
}

// Energy is 50 plus one for each full 15 days: day 14 still gives 50, day 44 gives 50 + 2, and day
// 1500 gives 50 + 100 with no cap reached.
TEST_F(CalculateTest, EnergyGrowsEveryFifteenDays) {
  for (auto [day, energy] : {std::pair{0, 50}, {14, 50}, {15, 51}, {44, 52}, {45, 53}, {1500, 150}}) {
    Player::Day = day;
    EXPECT_EQ(C::PsCalc().Value, energy) << "day " << day;
  }
}

// The same primaries give ceil(3.5) + 3 = 7 AP before equipment, so the differences below come
// only from the character id: 7 + 100 for 100 and 7 + 4 + 1 for 101.
TEST_F(CalculateTest, EachCharacterCountsItsOwnEquipment) {
  Sys::JsReader::RoleFigureList.Set(101, {});
  Wear(100, {{A::AP, 100}});
  // A BD of 250 becomes 3, since each started hundred counts as a whole one.
  Wear(101, {{A::AP, 4}, {A::BD, 250}});
  Wear(101, {{A::AP, 1}});
  EXPECT_EQ(C::ApCalc(3, 7, 100).Value, 107);
  EXPECT_EQ(C::ApCalc(3, 7, 101).Value, 12);
  EXPECT_EQ(C::BdCalc(101).Value, 3);
  EXPECT_EQ(C::ApCalc(3, 7, 102).Value, 7);  // a partner without equipment

  EXPECT_EQ(C::GetUnitEquipAttr(100, A::AP), 100);
  EXPECT_EQ(C::GetUnitEquipAttr(101, A::AP), 5);
  EXPECT_EQ(C::GetUnitEquipAttr(102, A::AP), 0);  // no role row
}

// An attribute starts from 1, or from 10 when its talent is active, and the bought points are
// added: CP is 10 + 3 and AGI is 1 + 2. AP is no primary and has base 0.
TEST_F(CalculateTest, RunStartPrimariesAreBaseValuePlusBoughtPoints) {
  Player::SetTalent({{1011, true}, {1010, false}, {1000, true}});
  Player::PlayerAttr.CP = 3;
  Player::PlayerAttr.AGI = 2;
  C::BasePointCalc();
  const auto& points = Player::EventPoint;
  EXPECT_EQ(points.GetOrg(A::PH), 1);
  EXPECT_EQ(points.GetOrg(A::CP), 13);
  EXPECT_EQ(points.GetOrg(A::AGI), 3);
  EXPECT_EQ(points.GetOrg(A::PR), 1);  // its talent is drawn but not active
  EXPECT_EQ(points.GetOrg(A::FC), 10);
  EXPECT_EQ(C::BackBaseValue(A::AP), 0);
}

// The percent sign is optional and the number is divided by 100 either way. Text left over after
// the number, as in "1x%", is refused rather than ignored.
TEST_F(CalculateTest, PercentTexts) {
  EXPECT_DOUBLE_EQ(C::FromPercentageString("15%"), 0.15);
  EXPECT_DOUBLE_EQ(C::FromPercentageString("2.5"), 0.025);
  for (const char* bad : {"", "%", "abc%", "1x%"}) EXPECT_THROW(C::FromPercentageString(bad), std::invalid_argument) << bad;
}

}  // namespace
