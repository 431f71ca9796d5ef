/*
 * Checks how a battle unit keeps its base, buff and output values and which of them each reader
 * returns. Get reads the base, GetPoint the base plus buff, and GetOut either the output map or
 * the same base plus buff, depending on whether the unit's id has a row in the role table. That
 * table is shared static state, so the fixture empties it around each test and the tests add just
 * the rows they need. The rest covers the limits applied when values are stored, what a copy
 * leaves behind, and how buffs run out.
 */
#include "game/battle/UnitClass.h"

#include <gtest/gtest.h>

#include "game/battle/Base.h"
#include "game/battle/Enemy.h"
#include "game/battle/Figure.h"
#include "game/data/JsReader.h"

namespace {

using A = Battle::BattleAttr;
using Battle::AttrKV;

class UnitClass : public ::testing::Test {
 protected:
  // A row left by another test would switch GetOut to the output map for that id, so the table is
  // emptied both before and after.
  void SetUp() override { Sys::JsReader::RoleFigureList.Clear(); }
  void TearDown() override { Sys::JsReader::RoleFigureList.Clear(); }
  static void AddRole(int id) { Sys::JsReader::RoleFigureList.Add(id, Data::RoleData::Figure{}); }
};

TEST_F(UnitClass, ANewUnitAnswersZeroForEveryAttribute) {
  AddRole(101);
  Battle::Figure partner;
  partner.UnitID = 101;
  Battle::Enemy enemy;
  for (const auto& [attr, name] : Battle::Base::AttrName) {
    // The partner has a role row and the enemy has none, so both paths of GetOut are covered.
    for (const Battle::UnitClass* unit : {static_cast<const Battle::UnitClass*>(&partner),
                                          static_cast<const Battle::UnitClass*>(&enemy)}) {
      EXPECT_EQ(unit->Get(attr), 0) << name;
      EXPECT_EQ(unit->GetPoint(attr), 0) << name;
      EXPECT_EQ(unit->GetOut(attr), 0) << name;
    }
  }
}

// Set and Init lift anything below 1 to 1, so 0.3 is stored as 1 while 5.5 keeps its fraction. An
// attribute never stored still reads 0.
TEST_F(UnitClass, BaseValuesAreAtLeastOneAndOnlyMembersAreStored) {
  Battle::Enemy unit;
  struct Case {
    double given, stored;
  } cases[] = {{0.3, 1}, {0, 1}, {-4, 1}, {5.5, 5.5}};
  for (const auto& c : cases) {
    unit.Set({A::AP, c.given});
    EXPECT_EQ(unit.Get(A::AP), c.stored) << c.given;
  }
  auto stranger = static_cast<A>(5);  // no member has this number
  unit.Set({stranger, 9});
  unit.SetOut({stranger, 9});
  EXPECT_EQ(unit.Get(stranger), 0);
  EXPECT_EQ(unit.GetPoint(stranger), 0);

  unit.Init(Battle::UnitClass::AttrMap{{A::HP, 120}, {A::BD, 0}});
  EXPECT_EQ(unit.Get(A::HP), 120);
  EXPECT_EQ(unit.Get(A::BD), 1);
}

// Only primaries are corrected, and only below zero: CH -2 becomes 1 but CH 0 stays 0, and AP may
// stay at -2.
TEST_F(UnitClass, OutputValuesKeepPrimariesFromGoingNegative) {
  Battle::Figure unit;
  struct Case {
    A attr;
    double given, stored;
  } cases[] = {{A::CH, -2, 1}, {A::CH, 0, 0}, {A::PH, -0.5, 1}, {A::AP, -2, -2}, {A::HP, 7.5, 7.5}};
  // Without this row GetOut would answer with base plus buff and never show what SetOut stored.
  AddRole(102);
  unit.UnitID = 102;
  for (const auto& c : cases) {
    unit.SetOut(c.attr, c.given);
    EXPECT_EQ(unit.GetOut(c.attr), c.stored) << Battle::Base::AttrName.At(c.attr) << ' ' << c.given;
  }
  unit.SetOut(AttrKV{A::CH, -2});  // the pair form stores as given
  EXPECT_EQ(unit.GetOut(A::CH), -2);
}

// All three units hold the same numbers: base 10, buff 5, output 12. GetPoint is 15 for each;
// GetOut is 12 only for the id found in the role table.
TEST_F(UnitClass, RoleTableUnitsFightWithOutputValuesOthersWithBasePlusBuff) {
  AddRole(101);
  Battle::Figure partner, protagonist;
  Battle::Enemy enemy;
  partner.UnitID = 101;
  protagonist.UnitID = 100;  // the role table has no row 100 here
  for (Battle::UnitClass* unit : {static_cast<Battle::UnitClass*>(&partner), static_cast<Battle::UnitClass*>(&protagonist),
                                  static_cast<Battle::UnitClass*>(&enemy)}) {
    unit->Set({A::AP, 10});
    unit->SetBuffPoint({{A::AP, 5}});
    unit->SetOut(A::AP, 12);
    EXPECT_EQ(unit->GetPoint(A::AP), 15);
  }
  EXPECT_EQ(partner.GetOut(A::AP), 12);
  EXPECT_EQ(protagonist.GetOut(A::AP), 15);
  EXPECT_EQ(enemy.GetOut(A::AP), 15);

  enemy.SetBuffPoint({{A::DF, 2}});  // replaces every buff value
  EXPECT_EQ(enemy.GetPoint(A::AP), 10);
  EXPECT_EQ(enemy.GetPoint(A::DF), 2);  // base 0 plus the buff
}

// Buffs, output values, the buff group and the unit id all stay behind. Attributes that were never
// set, even None, arrive as 1 because the copy stores through the same lower limit.
TEST_F(UnitClass, ACopyHasOnlyBaseValuesEachAtLeastOne) {
  Battle::Figure unit;
  unit.UnitID = 100;
  unit.Set({A::AP, 10});
  unit.SetBuffPoint({{A::AP, 5}});
  unit.SetOut(A::AP, 30);
  unit.buffGroup.push_back({3, 4001});
  Battle::Figure copy = unit.Copy();
  EXPECT_EQ(copy.Get(A::AP), 10);
  EXPECT_EQ(copy.Get(A::Gold), 1);
  EXPECT_EQ(copy.Get(A::None), 1);
  EXPECT_EQ(copy.GetPoint(A::AP), 10);
  EXPECT_EQ(copy.UnitID, 0);
  EXPECT_TRUE(copy.buffGroup.empty());
  // The copy's id is 0, so a row with that id is what makes GetOut read its output map; 0 shows
  // that the original's 30 was not carried over.
  AddRole(0);  // read the copy's output map
  EXPECT_EQ(copy.GetOut(A::AP), 0);
  EXPECT_EQ(Battle::Enemy{}.Copy().Get(A::MaxHP), 1);
}

// A positive count drops by one and the buff goes when it reaches 0: 4001 lasts from 2 to 1 and
// leaves on the second call. A count of -1 never changes, so 4003 stays, and one that is already 0
// goes at the first call.
TEST_F(UnitClass, BuffsCountDownAndSpentOnesGo) {
  Battle::Enemy unit;
  unit.buffGroup = {{2, 4001}, {1, 4002}, {-1, 4003}, {0, 4004}};
  unit.NextRoundBuff();
  EXPECT_EQ(unit.GetBuffGroup(), (std::vector<int>{4001, 4003}));
  EXPECT_EQ(unit.buffGroup[0].Round, 1);
  unit.NextRoundBuff();
  EXPECT_EQ(unit.GetBuffGroup(), (std::vector<int>{4003}));
  EXPECT_EQ(unit.buffGroup[0].Round, -1);
  unit.NextRoundBuff();
  EXPECT_EQ(unit.GetBuffGroup(), (std::vector<int>{4003}));
}

}  // namespace
