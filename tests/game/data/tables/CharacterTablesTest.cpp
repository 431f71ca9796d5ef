/*
 * Runs the role, enemy, talent, achievement and buff loaders over the complete fixture and
 * compares the JsReader tables they fill with values written out here. Each test loads what it
 * needs and then looks rows up by key, so an expectation is tied to a fixture row and has to
 * change with it. Flooring, skipped cells and name lookups are checked through the filled tables
 * rather than by calling the cell functions.
 */
#include <array>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/data/JsReader.h"
#include "tests/game/data/tables/TableTestSupport.h"

namespace {

using A = Battle::BattleAttr;
using Sys::JsReader;
using tabletest::Keys;

using Bonus = std::vector<std::pair<A, double>>;
// Copies the role's Buff maps into plain vectors, so that all the bonuses compare with one
// literal. An empty map stays as an empty vector, which keeps the position of the others visible.
std::vector<Bonus> Bonuses(const Data::RoleData::Figure& role) {
  std::vector<Bonus> out;
  for (const auto& map : role.Buff) out.emplace_back(map.begin(), map.end());
  return out;
}

using CharacterTables = tabletest::CompleteTables;

TEST_F(CharacterTables, RolesWithFlooredBaseAttributesAndThreeFavourBonuses) {
  Load(JsReader::LoadRole);
  ASSERT_EQ(Keys(JsReader::RoleFigureList), (std::vector<int>{100, 101, 102}));
  const auto& hero = JsReader::RoleFigureList.At(100);
  EXPECT_EQ(hero.Name, "星云");
  EXPECT_EQ(hero.Character, "沉稳");
  EXPECT_EQ(hero.Icon, "xingyun");
  EXPECT_EQ(hero.AbilityDesc, "领队");
  EXPECT_EQ(hero.FigureDesc, "来自远方的探窟者。");
  EXPECT_EQ(hero.Data.Get(A::AP), 10) << "10.8 floored";
  EXPECT_EQ(hero.Data.Get(A::HP), 120) << "120.7 floored";
  EXPECT_EQ(hero.Data.Get(A::CP), 8);
  EXPECT_EQ(hero.Data.Get(A::PH), 10);
  EXPECT_EQ(hero.Data.Get(A::MaxHP), 0) << "an empty attribute cell is skipped";
  EXPECT_EQ(hero.Data.UnitID, 0);
  EXPECT_EQ(Bonuses(hero), (std::vector<Bonus>{{}, {}, {}}));

  // Position counts: CP 0.1 is in the first slot, the second is empty and MaxHP 50 is in the
  // third. A loader that closed the gap would fail here.
  EXPECT_EQ(Bonuses(JsReader::RoleFigureList.At(101)),
            (std::vector<Bonus>{{{A::CP, 0.1}}, {}, {{A::MaxHP, 50}}}));
  // 空值 names no attribute, three parts are no pair, null is no value.
  EXPECT_EQ(Bonuses(JsReader::RoleFigureList.At(102)), (std::vector<Bonus>{{}, {}, {}}));
}

TEST_F(CharacterTables, EnemyAttackBuffsAreIdsOnlySinceBuffsLoadAfterEnemies) {
  Load(JsReader::LoadEnemy);
  Load(JsReader::LoadBuff);  // 中毒 is buff 4001, too late for the enemies
  using Pairs = std::vector<std::array<int, 2>>;
  const auto& spider = JsReader::RoleEnemyList.At(200);
  EXPECT_EQ(spider.Name, "蜘蛛之鬼");
  EXPECT_EQ(spider.Icon, "spider");
  EXPECT_EQ(spider.Data.Get(A::AP), 7);
  EXPECT_EQ(spider.Data.Get(A::HP), 50);
  // Each pair is a buff id and its chance. The entry whose name found no buff keeps its place as
  // id 0 with its chance of 20.
  EXPECT_EQ(spider.AttackBuff, (Pairs{{4003, 30}, {0, 20}}));
  EXPECT_EQ(spider.Drop, (std::vector<int>{1, 2}));
  EXPECT_EQ(spider.DropProbability, (std::vector<int>{60, 40}));

  const auto& lord = JsReader::RoleEnemyList.At(201);
  EXPECT_TRUE(lord.AttackBuff.empty()) << "-1";
  EXPECT_TRUE(lord.Drop.empty()) << "no Drop column";
  EXPECT_TRUE(lord.DropProbability.empty());
  // When the counts differ the whole list is dropped; the first id is not paired with the one
  // chance.
  EXPECT_TRUE(JsReader::RoleEnemyList.At(202).AttackBuff.empty()) << "two ids, one chance";
  EXPECT_EQ(JsReader::RoleEnemyList.At(202).Drop, (std::vector<int>{0}));
}

TEST_F(CharacterTables, TalentTiersListTheirIdsInFileOrder) {
  Load(JsReader::LoadTalent);
  EXPECT_EQ(Keys(JsReader::TalentTableList), (std::vector<int>{9001, 9002, 9003}));
  EXPECT_EQ(JsReader::TalentTableList.At(9002).Name, "天选");
  EXPECT_EQ(JsReader::TalentTableList.At(9002).Quality, 3);
  EXPECT_EQ(JsReader::TalentTableList.At(9002).Description, "被深渊选中。");
  // Tiers are keyed by Quality: 9002 has 3 and stands alone there, and tier 2 has no key because
  // no talent falls in it.
  EXPECT_EQ(Keys(JsReader::TalentLevelTableList), (std::vector<int>{1, 3}));
  EXPECT_EQ(JsReader::TalentLevelTableList.At(1), (std::vector<int>{9001, 9003}));
  EXPECT_EQ(JsReader::TalentLevelTableList.At(3), (std::vector<int>{9002}));
}

TEST_F(CharacterTables, AchievementsAndBuffsWithAttributesByNumberOrName) {
  Load(JsReader::LoadAch);
  const auto& hundred = JsReader::AchTable.At(8002);
  EXPECT_EQ(hundred.Name, "百战");
  EXPECT_EQ(hundred.Point, 25);
  EXPECT_EQ(hundred.Description, "赢下一百场战斗。");
  EXPECT_EQ(hundred.Reward, 3);

  Load(JsReader::LoadBuff);
  // 抗压值, 2009, 力量, 9999, 空值 and no cell.
  std::vector<A> attrs;
  for (const auto& [key, buff] : JsReader::BuffTableList) attrs.push_back(buff.Attr);
  // A name and a number both work: 抗压值 gives CV and 2009 gives HP. An unknown number, 空值 and a
  // missing cell end as None without failing the load.
  EXPECT_EQ(attrs, (std::vector<A>{A::CV, A::HP, A::CP, A::None, A::None, A::None}));
  const auto& poison = JsReader::BuffTableList.At(4001);
  EXPECT_EQ(poison.Name, "中毒");
  EXPECT_EQ(poison.Quality, 2);
  EXPECT_EQ(poison.Type, 1);
  EXPECT_EQ(poison.Value, -5);
  EXPECT_EQ(poison.Duration, 3);
  // Compared with a double literal, so a Value narrowed to float on the way would not be equal.
  EXPECT_EQ(JsReader::BuffTableList.At(4002).Value, -0.1);
  EXPECT_EQ(JsReader::BuffTableList.At(4000).Duration, -1);
}

}  // namespace
