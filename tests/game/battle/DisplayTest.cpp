// The protagonist's unit for the status texts, partner units, and units' output values.
#include "game/battle/Display.h"

#include <gtest/gtest.h>

#include "engine/log/CaptureSink.h"
#include "engine/log/Log.h"
#include "game/battle/Enemy.h"
#include "tests/game/battle/BattleFixture.h"

namespace {

using A = Battle::BattleAttr;
using Battle::Display;
using Player = Data::GameSave::Player;

class DisplayTest : public BattleFixture {
 protected:
  // Writes straight into the run's event points, the source that RefPlayer and GetFriend read, so
  // it has to come before either call.
  void SetPrimaries(int ph, int cp, int agi, int ch, int pr, int fc) {
    auto& p = Player::EventPoint;
    p.PH = ph, p.CP = cp, p.AGI = agi, p.CH = ch, p.PR = pr, p.FC = fc;
  }
  // The reader is passed as a member pointer so that one helper can check base values through Get
  // and output values through GetOut.
  static void Expect(const Battle::UnitClass& unit, double (Battle::UnitClass::*read)(A) const,
                     std::initializer_list<std::pair<A, double>> expected) {
    for (auto [attr, value] : expected) EXPECT_DOUBLE_EQ((unit.*read)(attr), value) << EnumGroup::NameOf(attr);
  }
};

// Derived values use the primaries as stored, after the lift to 1: FC is given as 0, yet TH is
// ceil(3.5) + 1 = 5. Values with no equipment behind them, such as PD, are stored as 1 as well,
// while Gold and MaxHP are not written here and stay 0.
TEST_F(DisplayTest, ThePlayerUnitHoldsPrimariesAndDerivedValuesEachAtLeastOne) {
  SetPrimaries(4, 3, 2, 7, 5, 0);
  Player::Day = 15;
  Wear(100, {{A::AP, 2.5}, {A::BD, 150}});
  Display::RefPlayer();
  Expect(Display::Player, &Battle::UnitClass::Get,
         {{A::PH, 4}, {A::CP, 3}, {A::AGI, 2}, {A::CH, 7}, {A::PR, 5}, {A::FC, 1},
          {A::AP, 9.5}, {A::HP, 18}, {A::DF, 5}, {A::PS, 51}, {A::SP, 7}, {A::TH, 5}, {A::SS, 5},
          {A::CC, 5}, {A::CE, 1}, {A::CV, 25}, {A::BD, 2}, {A::PD, 1}, {A::BS, 1}, {A::SI, 1},
          {A::Gold, 0}, {A::MaxHP, 0}});
  EXPECT_EQ(Display::Player.UnitID, 0);
  // The point form drops the fraction, so 9.5 reads as 9.
  EXPECT_EQ(Display::GetPlayerPoint(A::AP), 9);

  // The copy is independent of the shared unit, and copying lifts unset values to 1, which is why
  // Gold reads 1 here but 0 above.
  Battle::Figure copy = Display::GetPlayer();
  EXPECT_EQ(copy.Get(A::AP), 9.5);
  EXPECT_EQ(copy.Get(A::Gold), 1);
  copy.Set({A::AP, 50});
  EXPECT_EQ(Display::Player.Get(A::AP), 9.5);
}

// The team bonus raises PH from 4 to 6 before the derived values are computed. HP follows the
// raised value: 6^1.5 + 10 = 24.7, up to 25, where PH 4 would give 18.
TEST_F(DisplayTest, ThePlayerUnitCountsTheTeamsFavourBonuses) {
  Data::RoleData::Figure row;
  row.Buff = {{{A::PH, 0.5}}};
  Sys::JsReader::RoleFigureList.Set(101, row);
  Data::GameSave::Partner::SetPartner(101, 200);
  // Without the partner in the team no bonus applies and the checks below would mean nothing, so
  // the test stops here on failure.
  ASSERT_TRUE(Data::GameSave::Partner::FigureTeamUp(101));
  SetPrimaries(4, 1, 1, 1, 1, 1);
  Display::RefPlayer();
  EXPECT_EQ(Display::Player.Get(A::PH), 6);
  EXPECT_EQ(Display::Player.Get(A::HP), 25);  // ceil(6^1.5 + 10)
}

// A partner's primary is half the protagonist's plus the role row's coefficient times the
// protagonist's CH, floored and then lifted to 1. CH itself is taken over whole, not halved.
TEST_F(DisplayTest, APartnerDerivesFromTheProtagonistAndWearsItsOwnEquipment) {
  Data::RoleData::Figure row;
  row.Data.Init(Battle::UnitClass::AttrMap{{A::PH, 1}, {A::AGI, 1.5}});
  Sys::JsReader::RoleFigureList.Set(101, row);
  SetPrimaries(12, 5, 3, 20, 1, 2);
  // The protagonist's own equipment must stay out of the partner's AP: 16 is 10 + 2 + 4, with none
  // of this 100.
  Wear(100, {{A::AP, 100}});
  Wear(101, {{A::AP, 4}});

  Battle::Figure partner = Display::GetFriend(101);
  Expect(partner, &Battle::UnitClass::Get,
         {{A::PH, 26},    // floor(6 + 1 x 20)
          {A::CP, 2},     // floor(2.5), no coefficient
          {A::AGI, 31},   // floor(1.5 + 1.5 x 20)
          {A::CH, 20},
          {A::PR, 1},     // floor(0.5) = 0, stored as 1
          {A::FC, 1},
          {A::AP, 16},    // ceil(10) + 2 + its own 4
          {A::HP, 143},   // 26^1.5 + 10 = 142.57 up
          {A::SP, 32}, {A::TH, 11}, {A::SS, 41}, {A::CV, 5}, {A::BD, 1}});
  EXPECT_EQ(partner.UnitID, 0);
}

// With no role row the coefficients count as 0, so only the halves remain: PH 12 / 2 = 6 and AGI
// floor(1.5) = 1. CH is still the protagonist's 20.
TEST_F(DisplayTest, APartnerMissingFromTheRoleTableIsLoggedAndHasNoCoefficients) {
  auto log = std::make_shared<engine::CaptureSink>();
  engine::Log::AddSink(log);
  SetPrimaries(12, 5, 3, 20, 1, 2);
  Battle::Figure partner = Display::GetFriend(105);
  // The sink is detached before the checks so it does not outlive the test in the global log; the
  // shared pointer keeps its captured lines readable.
  engine::Log::RemoveSink(log);
  EXPECT_TRUE(log->Contains(engine::LogType::Error, "角色105"));
  Expect(partner, &Battle::UnitClass::Get, {{A::PH, 6}, {A::CH, 20}, {A::AGI, 1}});
}

// RefOutPoint adds buffs to the primaries and derives the rest from those sums, not from the
// stored outputs. PH 2 - 5 is stored as 1, but HP uses the raw -3 and gives 10, where a PH of 1
// would give 11. AP uses CP 5.7 without its fraction.
TEST_F(DisplayTest, OutputValuesComeFromPrimariesWithBuffsAndTheWearersEquipment) {
  // GetOut reads the output map only for a unit whose id is in the role table, so the partner
  // needs this row.
  Sys::JsReader::RoleFigureList.Set(101, {});
  Wear(101, {{A::AP, 4}});
  Battle::Figure partner;
  partner.UnitID = 101;
  partner.Init(Battle::UnitClass::AttrMap{{A::PH, 2}, {A::CP, 3}, {A::AGI, 2}, {A::CH, 7}, {A::PR, 5}, {A::FC, 2}});
  partner.SetBuffPoint({{A::CP, 2.7}, {A::PH, -5}, {A::AP, 50}, {A::MaxHP, 30}});
  partner.SetOut(A::Gold, 9);  // left from before: cleared
  partner.RefOutPoint();
  Expect(partner, &Battle::UnitClass::GetOut,
         {{A::CP, 5.7},
          {A::PH, 1},   // 2 - 5 stored as 1
          {A::AP, 13},  // ceil(3.5) + 5 + 4: the buff on AP does not count
          {A::HP, 10},  // from PH -3, which has no power
          {A::DF, 0}, {A::SP, 7}, {A::TH, 6}, {A::SS, 5}, {A::CV, 25},
          {A::BD, 0}, {A::PD, 0}, {A::Gold, 0}, {A::MaxHP, 0}});

  Battle::Enemy enemy;  // not in the role table: it fights with base plus buff
  enemy.Set({A::AP, 10});
  enemy.SetBuffPoint({{A::AP, 5}});
  enemy.RefOutPoint();
  EXPECT_EQ(enemy.GetOut(A::AP), 15);
}

}  // namespace
