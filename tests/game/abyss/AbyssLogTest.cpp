// The message log: the newest dialogue card and its options, info cards and loot cards.
#include <string>
#include <vector>

#include "engine/widgets/CanvasGroup.h"
#include "game/scene/ItemPopupsBuilder.h"
#include "game/ui/ItemIcon.h"
#include "game/ui/UIManager.h"
#include "tests/game/abyss/AbyssScreenFixture.h"

namespace {

// Options() lists the captions of the option buttons currently shown on a card. Hidden buttons
// stay in the group and are left out.
class AbyssLogTest : public AbyssScreenFixture {
 protected:
  static std::vector<std::string> Options(const UI::AbyssMsgCard& card) {
    return Shown<UI::AbyssSelectButton>(*card.buttonGroup);
  }
};

TEST_F(AbyssLogTest, ANewDialogueCardHidesTheOptionsOfThePreviousOneOnly) {
  UI::AbyssMsgCard* first = abyss->LastMsgCard();
  ASSERT_TRUE(first);
  first->SetText("岔路口");
  first->SetButton(0, "向左");
  first->SetButton(1, "向右");
  EXPECT_EQ(Options(*first), (std::vector<std::string>{"向左", "向右"}));
  abyss->PushNewMsg("一行战斗消息");  // a plain card is no dialogue card
  EXPECT_EQ(abyss->_lastMsgCard.Get(), first);

  // Each call to LastMsgCard makes a new card and moves the pointer to it. The options of the card
  // before are hidden at that moment, so an old choice cannot be pressed once the story has moved
  // on.
  UI::AbyssMsgCard* second = abyss->LastMsgCard();
  EXPECT_TRUE(Options(*first).empty());
  second->SetButton(0, "继续");
  EXPECT_EQ(abyss->_lastMsgCard.Get(), second);
  // Two dialogue cards and the plain message between them.
  EXPECT_EQ(abyss->msgList->ChildCount(), 3u);
  abyss->CloseLastMsgCardButton();
  EXPECT_TRUE(Options(*second).empty());
}

TEST_F(AbyssLogTest, ACardsOptionsAreReusedByPositionWithoutTheirOldListeners) {
  UI::AbyssMsgCard* card = abyss->LastMsgCard();
  int old = 0;
  card->SetButton(0, "旧")->AddListener([&] { ++old; });
  card->SetButton(1, "旧二");
  card->SetText("新的一段");
  // Position 0 is filled again after the new text and position 1 is not. The group therefore still
  // holds two buttons but shows one, and an empty caption counts as shown.
  engine::Button* again = card->SetButton(0, "");
  again->Click();
  // A listener left from the first use would have run on this click and carried out a choice that
  // is no longer offered.
  EXPECT_EQ(old, 0);
  EXPECT_EQ(card->buttonGroup->ChildCount(), 2u);
  EXPECT_EQ(Options(*card), std::vector<std::string>{""});
  // Continuing uses the button on the card's text and needs no option button in the group.
  EXPECT_EQ(card->SetContinue(), card->talkText->Owner().GetComponent<engine::Button>());
}

TEST_F(AbyssLogTest, InfoAndLootCardsMarkTheLayoutAndLootShowsOneIconPerEntry) {
  abyss->PushNewInfo("星云对毒针蜂造成了致命一击!", true);
  EXPECT_TRUE(abyss->run);
  EXPECT_EQ(TextAt(0), "星云对毒针蜂造成了致命一击!");
  // Lowered by hand, so that the next check proves the loot card raises the flag itself.
  abyss->run = false;

  Item(3101, "荧光苔", 2);
  UI::Abyss::ItemCounts items;
  items[3101] = 3;
  items[424242] = 1;  // in neither table: an empty icon
  abyss->PushNewItem(items, "荧光苔");
  EXPECT_TRUE(abyss->run);
  // With entries the names get the colour tag and the prefix; with an empty set, as in the last
  // case below, the text is shown as given.
  EXPECT_EQ(TextAt(1), "<color=\"green\">获得物品 荧光苔");
  ASSERT_EQ(CardAt(1).iconGroup->ChildCount(), 2u);
  auto* counted = CardAt(1).iconGroup->Child(0)->GetComponent<ItemIcon>();
  auto* empty = CardAt(1).iconGroup->Child(1)->GetComponent<ItemIcon>();
  EXPECT_EQ(counted->itemQuantityText->text, "3");
  EXPECT_TRUE(counted->itemQuantityText->Owner().ActiveSelf());
  // The unknown id still takes its place in the row, but with no count and no stars.
  EXPECT_FALSE(empty->itemQuantityText->Owner().ActiveSelf());
  for (const auto& star : counted->starList) EXPECT_FALSE(star->Owner().ActiveSelf());
  EXPECT_EQ(CardAt(1).buttonGroup->ChildCount(), 0u);

  abyss->PushNewItem({}, "只有文字");
  EXPECT_EQ(TextAt(2), "只有文字");
  EXPECT_EQ(CardAt(2).iconGroup->ChildCount(), 0u);
}

TEST_F(AbyssLogTest, TappingALootIconShowsTheItemInTheItemPopup) {
  engine::GameObject& managers = e.GetScene().Root().AddChild("Managers");
  // As in the real scene, an icon reaches the popup through the screen's window manager, so that
  // link is set before the loot card is pushed.
  managers.SetActive(false);
  auto& ui = managers.AddComponent<UIManager>();
  UI::ItemInfoWindow& window = ItemPopupsBuilder::Build(*abyss->Owner().Parent()).itemInfo;
  ui.itemInfoWindow = &window;
  abyss->uiManager = &ui;
  Item(3101, "荧光苔", 2);
  Sys::JsReader::ItemTables.At(3101).Desc = "会发光的苔藓";
  Data::ItemData::EquipTable sword;
  sword.Name = "铁剑";
  sword.Quality = 3;
  sword.Icon = "weapon_1";
  Sys::JsReader::EquipTables.Set(501, sword);
  // The icons follow the order of insertion, not of ids: 3101 is added first and is child 0,
  // although 501 is smaller.
  UI::Abyss::ItemCounts items;
  items[3101] = 3;
  items[501] = 1;
  abyss->PushNewItem(items, "荧光苔, 铁剑");

  CardAt(0).iconGroup->Child(0)->GetComponent<ItemIcon>()->button->Click();
  EXPECT_TRUE(window.Owner().GetComponent<engine::CanvasGroup>()->interactable);
  EXPECT_EQ(window.itemNameText->text, "荧光苔");
  EXPECT_EQ(window.itemIcon->spritePath, "UI/Goods/guwu/icon3101");
  EXPECT_EQ(window.itemQuantityText->text, "3");
  EXPECT_EQ(window.descText->text, "会发光的苔藓");

  // The popup is the same one, so each field must be replaced. The icon path now uses the
  // equipment folder because 501 is found in the equipment table.
  CardAt(0).iconGroup->Child(1)->GetComponent<ItemIcon>()->button->Click();
  EXPECT_EQ(window.itemNameText->text, "铁剑");
  EXPECT_EQ(window.itemIcon->spritePath, "UI/Goods/equip/weapon_1");
  // The quality is shown as the text that the global table holds for 3, not as the number.
  EXPECT_EQ(window.itemQualityText->text, Data::GlobalData::ItemQuality.At(3));
}

}  // namespace
