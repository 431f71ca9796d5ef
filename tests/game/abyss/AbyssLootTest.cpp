// The loot draw of a won fight: one weighted pick per enemy, an item of the drawn quality, the
// layer's gold and return power.
#include <string>
#include <utility>
#include <vector>

#include "tests/game/abyss/AbyssScreenFixture.h"

namespace {

// Layer 4 is the stage for these tests, with loot pools for qualities 1 to 3 and one gold and one
// return-power row. The scripted draws decide each pick, so a test fixes both the random numbers
// handed out and the ranges that must be asked for.
class AbyssLootTest : public AbyssScreenFixture {
 protected:
  void SetUp() override {
    AbyssScreenFixture::SetUp();
    for (int id : {3101, 3201, 3202, 3203, 3301, 3302, 3303}) Item(id, "物" + std::to_string(id));
    // The pool sizes matter: quality 1 has one id and needs no second draw, while the pools of
    // three ask for the range 0 to 2 with the upper end excluded, so 3203 and 3303 stay out of
    // reach.
    Sys::JsReader::QualityItem.Set(1, {3101});
    Sys::JsReader::QualityItem.Set(2, {3201, 3202, 3203});
    Sys::JsReader::QualityItem.Set(3, {3301, 3302, 3303});
    // The first number pays a normal fight and the second a boss fight, for gold here and for
    // return power below.
    Sys::JsReader::BattleGold.Set(4, {6, 30});
    Sys::JsReader::BattleGoPower.Set(4, {4, 20});
    abyss->_nowLayer = 4;
  }
  // EnemyRow has to come first, because the row is then looked up and written through without a
  // check. Passing lists of unequal length is allowed and makes a broken row.
  static void Drops(int enemy, std::vector<int> drop, std::vector<int> chance) {
    EnemyRow(enemy, 10, 1);
    auto& row = *Sys::JsReader::RoleEnemyList.Find(enemy);
    row.Drop = std::move(drop);
    row.DropProbability = std::move(chance);
  }
  std::vector<Data::ItemData::ItemSave> Bag() const { return abyss->_abyssBackpackItem; }
};

TEST_F(AbyssLootTest, EachEnemysPickFollowsItsChancesAndThePoolsLastIdIsNeverDrawn) {
  using Range = std::pair<int, int>;
  // The first draw covers 0 up to the larger of 1000 and ten times the sum of the chances. With
  // chances 50 and 30, draws 0 to 499 pick the first quality, 500 to 799 the second, and 800 to
  // 999 nothing. With 60 and 50 the range grows to 1100, so 1099 still lands on the second
  // quality.
  const struct {
    std::vector<int> drop, chance;
    std::vector<int> script;
    std::vector<Range> asked;
    int item;  // 0: nothing
  } cases[] = {
      {{2}, {100}, {999, 1}, {{0, 1000}, {0, 2}}, 3202},
      {{2}, {60}, {599, 0}, {{0, 1000}, {0, 2}}, 3201},
      {{2}, {60}, {600}, {{0, 1000}}, 0},
      {{1, 3}, {50, 30}, {499}, {{0, 1000}}, 3101},  // a pool of one gives its id without a draw
      {{1, 3}, {50, 30}, {500, 1}, {{0, 1000}, {0, 2}}, 3302},
      {{1, 3}, {50, 30}, {799, 0}, {{0, 1000}, {0, 2}}, 3301},
      {{1, 3}, {50, 30}, {800}, {{0, 1000}}, 0},
      // Chances of 100 % or more leave no band for nothing.
      {{1, 3}, {70, 30}, {999, 1}, {{0, 1000}, {0, 2}}, 3302},
      {{1, 3}, {60, 50}, {1099, 0}, {{0, 1100}, {0, 2}}, 3301},
  };
  for (const auto& c : cases) {
    abyss->_abyssBackpackItem.clear();
    // The loop shares one bag and one draw source, so both are reset or the ranges of an earlier
    // case would count in this one.
    draws->asked.clear();
    draws->script.assign(c.script.begin(), c.script.end());
    Drops(201, c.drop, c.chance);
    abyss->BattleEndEnemyDrop({201});
    const auto label = ::testing::PrintToString(c.drop) + ::testing::PrintToString(c.chance) +
                       ::testing::PrintToString(c.script);
    EXPECT_EQ(draws->asked, c.asked) << label;
    if (c.item)
      EXPECT_EQ(Bag(), (std::vector<Data::ItemData::ItemSave>{{c.item, 1}})) << label;
    else
      EXPECT_TRUE(Bag().empty()) << label;
  }
}

TEST_F(AbyssLootTest, TheLayerPaysItsNormalOrBossFightWhetherOrNotAnythingDropped) {
  Drops(201, {}, {});
  draws->script = {0};
  abyss->BattleEndEnemyDrop({201});  // a row without drops picks its one band of nothing
  EXPECT_EQ(Data::GameSave::Player::GetMoney(), 6);
  EXPECT_EQ(abyss->goPowerGet, 4);
  EXPECT_EQ(abyss->msgList->ChildCount(), 0u);
  EXPECT_TRUE(Logged(engine::LogType::Warning, "[Abyss] 怪物201掉落物未配置!"));

  Drops(202, {2}, {100});
  draws->script = {0, 0};
  // The boss flag switches the pay to the second numbers, and both totals add up over the two
  // fights: 6 + 30 = 36 gold and 4 + 20 = 24 return power.
  bm->isBossBattle = true;
  abyss->BattleEndEnemyDrop({202});
  EXPECT_EQ(Data::GameSave::Player::GetMoney(), 36);
  EXPECT_EQ(abyss->goPowerGet, 24);
  // The first fight paid without adding a card, so the boss fight's card is the one at index 0.
  ASSERT_EQ(abyss->msgList->ChildCount(), 1u);
  EXPECT_EQ(TextAt(0), "<color=\"green\">获得物品 物3201 金币 +30 回归之力 +20");
}

TEST_F(AbyssLootTest, ABrokenRowOrAMissingPoolOrPayRowSkipsThatPartWithAnError) {
  Drops(201, {2}, {50, 50});  // fewer qualities than chances
  Drops(202, {5}, {100});     // quality 5 has no pool
  draws->script = {0};
  abyss->_nowLayer = 5;  // no gold and no return-power row
  abyss->BattleEndEnemyDrop({201, 202});
  EXPECT_TRUE(Bag().empty());
  EXPECT_EQ(Data::GameSave::Player::GetMoney(), 0);
  EXPECT_EQ(abyss->goPowerGet, 0);
  for (const char* part : {"怪物201", "品质5", "第5层没有战斗金币", "第5层没有战斗回归之力"})
    EXPECT_TRUE(Logged(engine::LogType::Error, part)) << part;
}

}  // namespace
