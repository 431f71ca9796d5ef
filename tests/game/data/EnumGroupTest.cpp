// Enumerations as the story templates name them: by member name or by number.
#include <gtest/gtest.h>

#include "game/battle/BattleAttrFsm.h"
#include "game/battle/BattleAttrFsmEquipPoint.h"
#include "game/battle/BattleAttrFsmPoint.h"
#include "game/data/EnumGroup.h"
#include "game/data/SenceType.h"

namespace {

using namespace EnumGroup;

// Gives the number behind a member, so the expectations compare plain ints.
template <class E>
int N(E e) {
  return static_cast<int>(e);
}

// The size together with the first and last number shows a run without gaps: 4000 to 4057 is 58
// members, 200 to 268 is 69 and 99 to 107 is 9. A member added or dropped in between shifts the
// numbers behind it.
TEST(EnumGroup, NumberedRunsEndWhereTheyShould) {
  EXPECT_EQ(NameTable(Buff{}).size(), 58u);
  EXPECT_EQ(N(Buff::深渊诅咒), 4000);
  EXPECT_EQ(N(Buff::默默无闻), 4057);
  EXPECT_EQ(NameTable(Enemy{}).size(), 69u);
  EXPECT_EQ(N(Enemy::蜘蛛之鬼), 200);
  EXPECT_EQ(N(Enemy::灵魂守护者_强), 232);
  // The seams at 232/233 and 250/251 are checked as well, so two errors that cancel out by the end
  // are still found.
  EXPECT_EQ(N(Enemy::毒针蜂_中), 233);
  EXPECT_EQ(N(Enemy::灵魂守护者_中), 250);
  EXPECT_EQ(N(Enemy::毒针蜂_弱), 251);
  EXPECT_EQ(N(Enemy::灵魂守护者_弱), 268);
  EXPECT_EQ(NameTable(TownCharacter{}).size(), 9u);
  EXPECT_EQ(N(*FromName<TownCharacter>("旁白")), 99);
  EXPECT_EQ(N(*FromName<TownCharacter>("羽濑川")), 107);
}

TEST(EnumGroup, MembersByNameOrNumber) {
  EXPECT_EQ(FromText<Enemy>("奈落_雷迪厄斯"), Enemy::奈落_雷迪厄斯);
  EXPECT_EQ(FromText<Enemy>("211"), Enemy::奈落_雷迪厄斯);
  // One past the last enemy, 268: a number is accepted only if a member has it.
  EXPECT_EQ(FromText<Enemy>("269"), std::nullopt);
  EXPECT_EQ(FromText<TownPlace>("-998"), TownPlace::广场);
  EXPECT_EQ(FromText<Condition>("大于等于"), Condition::大于等于);
  EXPECT_EQ(FromText<Data::SenceType>("Partner"), Data::SenceType::Partner);
  EXPECT_EQ(FromText<Equip>("Weapon"), std::nullopt);
  EXPECT_EQ(NameOf(Equip::头盔), "头盔");
  // A value outside the enumeration has an empty name and is no error.
  EXPECT_EQ(NameOf(static_cast<Equip>(14)), "");
}

// The three sets are separate types with different members, yet a shared attribute must keep its
// number in each. A number that a set leaves out gives no member, even if another set has it.
TEST(EnumGroup, StoryAttributeSetsShareTheAttributeNumbers) {
  EXPECT_EQ(N(*FromText<Battle::BattleAttrFsm>("攻速")), 2013);
  EXPECT_EQ(N(*FromText<Battle::BattleAttrFsmPoint>("诅咒值")), 2011);
  EXPECT_EQ(FromNumber<Battle::BattleAttrFsmPoint>(2012), std::nullopt);  // no day in the point set
  EXPECT_EQ(FromNumber<Battle::BattleAttrFsmPoint>(2024), std::nullopt);
  EXPECT_EQ(N(*FromText<Battle::BattleAttrFsmEquipPoint>("暴击回避")), 2017);
  EXPECT_EQ(NameTable(Battle::BattleAttrFsm{}).size(), 26u);
  EXPECT_EQ(NameTable(Battle::BattleAttrFsmPoint{}).size(), 23u);
  EXPECT_EQ(NameTable(Battle::BattleAttrFsmEquipPoint{}).size(), 9u);
}

}  // namespace
