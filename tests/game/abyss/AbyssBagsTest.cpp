// The expedition's two bags, their loot cards, and the money and return-power lines.
#include <string>
#include <vector>

#include "game/ui/ItemIcon.h"
#include "tests/game/abyss/AbyssScreenFixture.h"

namespace {

using AbyssBagsTest = AbyssScreenFixture;
using Bag = std::vector<Data::ItemData::ItemSave>;

TEST_F(AbyssBagsTest, TwoDropsOfOneIdMakeOneEntryOfTwoAndOneIconCountingTwo) {
  Item(3101, "荧光苔");
  Item(3102, "骨片");
  // The bag already holds four of 3102, so the test covers both a growing entry and a new one.
  abyss->_abyssBackpackItem = {{3102, 4}};
  Event::Abyss::ItemGroup loot;
  loot.Item = {3101, 3102, 3101};
  loot.Ext = "金币 +6 回归之力 +4";
  abyss->GetItemGroupEvent(loot);
  // 3102 goes from 4 to 5 in its place; 3101 is appended with both drops counted.
  EXPECT_EQ(abyss->_abyssBackpackItem, (Bag{{3102, 5}, {3101, 2}}));
  ASSERT_EQ(abyss->msgList->ChildCount(), 1u);
  // The line names each drop in its order, repeats included, with the extra text added as it came.
  // The icons below are grouped by id instead, in order of first appearance.
  EXPECT_EQ(TextAt(0), "<color=\"green\">获得物品 荧光苔,骨片,荧光苔 金币 +6 回归之力 +4");
  const auto& icons = *CardAt(0).iconGroup;
  ASSERT_EQ(icons.ChildCount(), 2u);
  EXPECT_EQ(icons.Child(0)->GetComponent<ItemIcon>()->itemQuantityText->text, "2");
  EXPECT_EQ(icons.Child(1)->GetComponent<ItemIcon>()->itemQuantityText->text, "1");
}

TEST_F(AbyssBagsTest, LootWithoutItemsShowsNoCardAndAnIdWithoutRowIsSkippedWithAnError) {
  Event::Abyss::ItemGroup none;
  none.Ext = "金币 +6 回归之力 +4";
  // The extra text alone is not enough for a card.
  abyss->GetItemGroupEvent(none);
  EXPECT_EQ(abyss->msgList->ChildCount(), 0u);

  Item(3101, "荧光苔");
  // The unknown id in the middle must not stop the entries after it: 2 + 3 = 5 of 3101 arrive. The
  // line names each accepted entry once, whatever its count.
  abyss->PushItems({{3101, 2}, {9999, 1}, {3101, 3}});
  EXPECT_EQ(abyss->_abyssBackpackItem, (Bag{{3101, 5}}));
  EXPECT_TRUE(Logged(engine::LogType::Error, "9999"));
  EXPECT_EQ(TextAt(0), "<color=\"green\">获得物品 荧光苔,荧光苔");
}

TEST_F(AbyssBagsTest, EachEquipmentRecordIsOnePieceWithTheRowsAttributesWhateverItsCount) {
  Data::ItemData::EquipTable sword;
  sword.Name = "锈剑";
  sword.Quality = 2;
  sword.AttrList.Set(A::AP, 7);
  sword.AttrList.Set(A::SP, 1.5);
  Sys::JsReader::EquipTables.Set(7001, sword);
  // The count 3 is ignored: two records give two pieces, not four. They stay separate in the bag
  // but share one icon on the card, as they have the same id.
  abyss->PushEquips({{7001, 3}, {7001, 1}});
  ASSERT_EQ(abyss->_abyssBackpackEquip.size(), 2u);
  for (const auto& piece : abyss->_abyssBackpackEquip) {
    EXPECT_EQ(piece.ID, 7001);
    EXPECT_EQ(piece.Attr, sword.AttrList);
    EXPECT_TRUE(piece.Refined.Empty());
  }
  EXPECT_EQ(TextAt(0), "<color=\"green\">获得物品 锈剑,锈剑");
  // An equipment icon shows no count.
  ASSERT_EQ(CardAt(0).iconGroup->ChildCount(), 1u);
  EXPECT_FALSE(CardAt(0).iconGroup->Child(0)->GetComponent<ItemIcon>()->itemQuantityText->Owner().ActiveSelf());
}

TEST_F(AbyssBagsTest, MoneyAndReturnPowerLinesAreGreenWithPlusOnlyAboveZero) {
  // Zero counts as a loss in colour, but has no sign.
  const struct {
    int amount;
    std::string money, power;
  } cases[] = {
      {25, "<color=\"green\">金币 +25", "<color=\"green\">回归之力 +25"},
      {-50, "<color=\"red\">金币 -50", "<color=\"red\">回归之力 -50"},
      {0, "<color=\"red\">金币 0", "<color=\"red\">回归之力 0"},
  };
  for (const auto& c : cases) {
    abyss->PushMoney(c.amount);
    abyss->PushGoPower(c.amount);
  }
  ASSERT_EQ(abyss->msgList->ChildCount(), 6u);
  // Money and power were pushed in turn, so the cards at even indexes hold money and those at odd
  // ones power.
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(TextAt(2 * i), cases[i].money);
    EXPECT_EQ(TextAt(2 * i + 1), cases[i].power);
    EXPECT_EQ(CardAt(2 * i).iconGroup->ChildCount(), 0u);
  }
}

}  // namespace
