// Bought attribute points with their prices, and the protagonist's attributes with the bonuses of
// the partners in the exploring team.
#include <climits>
#include <vector>

#include <gtest/gtest.h>

#include "game/state/AttrAllValue.h"
#include "game/state/AttrValue.h"
#include "game/state/GameSavePartner.h"
#include "game/state/GameSavePlayer.h"
#include "game/state/NumberSys.h"
#include "tests/game/state/StateFixture.h"

namespace {

using Battle::BattleAttr;
using Partner = Data::GameSave::Partner;
using Player = Data::GameSave::Player;
using Tiers = std::vector<engine::OrderedMap<BattleAttr, double>>;

// The fixture adds partners with chosen favour tiers to the exploring team. Partners, role tables
// and talents are static state, so a test sets up the team first and then reads attributes, which
// take the bonuses from that state at each call.
class AttrPointsTest : public StateFixture {
 protected:
  // A partner of the exploring team with these favour-tier bonuses and favour.
  void TeamMember(int id, Tiers tiers, int favour) {
    Data::RoleData::Figure role;
    role.Buff = std::move(tiers);
    Sys::JsReader::RoleFigureList.Set(id, role);
    // The partner joins with favour 100 and gets the wanted value only afterwards, so a test can
    // have a member with favour 0.
    Partner::SetPartner(id, 100);
    ASSERT_TRUE(Partner::FigureTeamUp(id));
    Partner::SetPartner(id, favour);
  }
};

TEST_F(AttrPointsTest, PointPricesAndTheHundredPointCap) {
  for (auto [level, cost] : {std::pair{1, 61}, {2, 67}, {3, 80}, {10, 562}})
    EXPECT_EQ(Sys::NumberSys::NextLevelSoulConsume(level), cost) << level;

  Data::AttrValue points;
  // The price asked for is that of the next point: with 0 points it is level 1 (61), with 99 it is
  // level 100.
  EXPECT_EQ(points.CalculateCost(BattleAttr::PH), 61);
  points.PH = 99;
  EXPECT_EQ(points.CalculateCost(BattleAttr::PH), Sys::NumberSys::NextLevelSoulConsume(100));
  points.Add(BattleAttr::PH);
  // At 100 points the cost is 0, which means nothing more can be bought, not that a point is free.
  // PS cannot be bought: it also costs 0, its count reads -1, and Add leaves everything as it was.
  EXPECT_EQ(points.CalculateCost(BattleAttr::PH), 0);
  EXPECT_EQ(points.CalculateCost(BattleAttr::PS), 0);
  EXPECT_EQ(points.GetPoint(BattleAttr::PS), -1);
  points.Add(BattleAttr::PS);
  points.Del(BattleAttr::PH);
  EXPECT_EQ(points, (Data::AttrValue{99, 0, 0, 0, 0, 0}));
}

TEST_F(AttrPointsTest, TheRefundPaysBackEveryBoughtPoint) {
  Data::AttrValue points;
  points.PH = 2;
  points.CH = 1;
  Data::AttrValue copy = points.Clone();
  // Each point is refunded at the price of its own level: two in PH give 61 + 67 and one in CH
  // gives 61, together 189. The clone made before keeps its points.
  EXPECT_EQ(points.ResetCost(), 61 + 67 + 61);
  EXPECT_EQ(points, Data::AttrValue{});
  EXPECT_EQ(copy.CH, 1);
}

TEST_F(AttrPointsTest, PartnerBonusesByFavourTier) {
  Data::AttrAllValue attrs;
  attrs.PH = 15;
  EXPECT_EQ(attrs.Get(BattleAttr::PH), 15);  // nobody in the team

  struct Case {
    int favour;
    int ph;
  };
  TeamMember(101, {{{BattleAttr::PH, 0.1}}, {{BattleAttr::PH, 0.2}}, {{BattleAttr::PH, 0.5}}}, 0);
  // The tiers open at 200, 500 and 900 and add up. With PH 15, 200 gives floor(1.5) = 1, 500 gives
  // floor(15 * 0.3) = 4 and 900 gives 15 * 0.8 = 12. GetOrg leaves the bonus out.
  for (auto [favour, ph] : {Case{199, 15}, Case{200, 16}, Case{499, 16}, Case{500, 19}, Case{900, 27}}) {
    Partner::SetPartner(101, favour);
    EXPECT_EQ(attrs.Get(BattleAttr::PH), ph) << favour;
  }
  EXPECT_EQ(attrs.GetOrg(BattleAttr::PH), 15);
}

TEST_F(AttrPointsTest, TeamFractionsAddUpBeforeTheProduct) {
  Player::SetTalent({{1014, true}});
  TeamMember(101, {{{BattleAttr::PH, 0.1}}, {}, {}}, 200);
  TeamMember(102, {{{BattleAttr::PH, 0.1}, {BattleAttr::CH, 0.5}}, {}, {}}, 200);
  Partner::SetPartner(103, 900);  // favour without being in the team counts for nothing
  Data::AttrAllValue attrs;
  attrs.PH = 15;
  attrs.CH = 4;
  EXPECT_EQ(attrs.Get(BattleAttr::PH), 18);  // 15 + floor(3.0), not 15 + 1 + 1
  EXPECT_EQ(attrs.Get(BattleAttr::CH), 6);
  // INT_MIN marks an attribute that this type does not hold. Callers have to test for it before
  // they calculate.
  EXPECT_EQ(attrs.Get(BattleAttr::PS), INT_MIN);
  EXPECT_EQ(attrs.GetOrg(BattleAttr::HP), INT_MIN);

  Data::AttrAllValue folded = attrs.Copy();
  // Copy writes the team bonus into the plain members, so 18 is now the base value of the copy.
  EXPECT_EQ(folded.PH, 18);
  EXPECT_EQ(folded.CH, 6);
}

TEST_F(AttrPointsTest, ChangesTruncateTowardZero) {
  Data::AttrAllValue attrs;
  attrs.Set({BattleAttr::AGI, 7.9});
  EXPECT_EQ(attrs.AGI, 7);
  attrs.Add({BattleAttr::AGI, -2.5});
  // The change is truncated before it is applied: -2.5 becomes -2, so 7 goes to 5. Truncating the
  // sum 4.5 would give 4. In the same way 1.9 takes away only 1.
  EXPECT_EQ(attrs.AGI, 5);
  attrs.Del({BattleAttr::AGI, 1.9});
  EXPECT_EQ(attrs.AGI, 4);
  attrs.Set({BattleAttr::HP, 3});
  attrs.Reset();
  EXPECT_EQ(attrs, Data::AttrAllValue{});
}

}  // namespace
