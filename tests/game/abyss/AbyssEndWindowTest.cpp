// The end window on the whole scene: a card per bag entry with its lost mark, the no-loot message
// and the recover button, the card's tap, and a reward video keeping the lost entries.
#include <string>
#include <vector>

#include "game/events/AdEvents.h"
#include "game/windows/BackpackCard.h"
#include "game/windows/ItemInfoWindow.h"
#include "tests/game/abyss/AbyssHomeFixture.h"

namespace {

// Cards() reads the end window's list afresh on each call, so a test asks again after a tap on the
// recover button or a refresh instead of holding on to older card pointers.
class AbyssEndWindowTest : public AbyssHomeFixture {
 protected:
  std::vector<UI::BackpackCard*> Cards() {
    std::vector<UI::BackpackCard*> cards;
    // Children are taken in list order, which lets a test match them by position: the item bag's
    // entries come first, then the equipment.
    for (std::size_t i = 0; i < End().itemList->ChildCount(); ++i)
      cards.push_back(End().itemList->Child(i)->GetComponent<UI::BackpackCard>());
    return cards;
  }
  static bool Lost(const UI::BackpackCard* card) { return card->lostItem->ActiveSelf(); }
  // Reads the part's own active flag, not that of its parents.
  bool Shown(const engine::Component* part) { return part->Owner().ActiveSelf(); }
  // Stands in for the end of a reward video by broadcasting its end event. It changes something
  // only while a handler is registered, which a press on the recover button does.
  static void Ad(bool verified) {
    Event::Ad::AdPlayEndEvent end;
    end.End = verified;
    EventManager::Broadcast(end);
  }
};

// Qualities follow the ids, so death loses the items of quality 1 and 3 and keeps the one of
// quality 6.
TEST_F(AbyssEndWindowTest, OneCardPerEntryOfBothBagsWithLostMarksExactlyAtTheLostPositions) {
  Bags({{FirstItem + 1, 2}, {FirstItem + 6, 1}, {FirstItem + 3, 4}}, {FirstEquip + 5, FirstEquip + 6});
  Screen().PlayerDead();  // items 0 and 2 lost; equipment 0 at a pick of its own
  const auto cards = Cards();
  ASSERT_EQ(cards.size(), 5u);
  // The index counts within one bag, so equipment starts again at 0, and its quantity stays 0.
  // Whether the piece of quality 5 is lost depends on a pick, so the expectation is read from the
  // drop list. The piece of quality 6 must stay unmarked either way.
  const struct {
    int index, id, quantity;
    bool isItem, lost;
    const char* name;
  } expected[] = {{0, FirstItem + 1, 2, true, true, "物1"},
                  {1, FirstItem + 6, 1, true, false, "物6"},
                  {2, FirstItem + 3, 4, true, true, "物3"},
                  {0, FirstEquip + 5, 0, false, !Screen()._equipDropList.empty(), "装5"},
                  {1, FirstEquip + 6, 0, false, false, "装6"}};
  for (std::size_t i = 0; i < cards.size(); ++i) {
    const auto& want = expected[i];
    EXPECT_EQ(cards[i]->Index, want.index) << want.name;
    EXPECT_EQ(cards[i]->ID, want.id) << want.name;
    EXPECT_EQ(cards[i]->Quantity, want.quantity) << want.name;
    EXPECT_EQ(cards[i]->IsItem, want.isItem) << want.name;
    EXPECT_EQ(cards[i]->ItemType, want.isItem ? EnumGroup::ItemType::材料 : EnumGroup::ItemType::装备);
    EXPECT_EQ(Lost(cards[i]), want.lost) << want.name;
    EXPECT_EQ(cards[i]->ItemNameText->text, want.name);
    EXPECT_TRUE(cards[i]->Owner().ActiveSelf());
  }
  // The item bag has entries, so there is no message, and the two lost items are enough for the
  // recover button.
  EXPECT_FALSE(Shown(End().noHaveMsg.Get()));
  EXPECT_TRUE(Shown(End().recoverBtn.Get()));
}

TEST_F(AbyssEndWindowTest, TheNoLootMessageFollowsTheItemBagAloneAndTheRecoverButtonTheLosses) {
  // The message depends on the item bag being empty, and the button on either lost list having an
  // entry. The second row separates the two: no items but one lost piece of equipment gives both
  // the message and the button.
  const struct {
    std::vector<std::pair<int, int>> items;
    std::vector<int> equips;
    std::vector<int> lostItem, lostEquip;
    bool noHave, recover;
  } cases[] = {
      {{}, {}, {}, {}, true, false},
      {{}, {FirstEquip + 1}, {}, {0}, true, true},  // only equipment: the message beside its card
      {{{FirstItem + 1, 1}}, {}, {}, {}, false, false},
      {{{FirstItem + 1, 1}}, {}, {0}, {}, false, true},
  };
  for (const auto& c : cases) {
    Bags(c.items, c.equips);
    // The lost positions are passed in by hand, so the rules that choose losses play no part here.
    End().RefreshItemList(Screen()._abyssBackpackItem, Screen()._abyssBackpackEquip, c.lostItem, c.lostEquip);
    // The window is refreshed four times without closing, so the count also proves that old cards
    // are gone: the third case expects one card, not two with the one left by the second.
    EXPECT_EQ(Cards().size(), c.items.size() + c.equips.size());
    EXPECT_EQ(Shown(End().noHaveMsg.Get()), c.noHave);
    EXPECT_EQ(Shown(End().recoverBtn.Get()), c.recover);
  }
}

TEST_F(AbyssEndWindowTest, ATapLogsTheCardAndOpensTheItemWindowWithItsKindAndCount) {
  Bags({{FirstItem + 2, 3}}, {FirstEquip + 4});
  Screen().BackGround();
  UI::ItemInfoWindow& info = *Ui().itemInfoWindow;
  Cards()[0]->iButton->Click();
  // The logged values are the card's index, its id and whether it is an item. The equipment card
  // below logs index 0 as well, because its index counts within its own bag.
  EXPECT_TRUE(sink->Contains(engine::LogType::Log, "[AbyssEndWindow] 0 3002 true"));
  EXPECT_TRUE(TakesInput(info.Owner()));
  EXPECT_EQ(info.itemNameText->text, "物2");
  EXPECT_EQ(info.itemIcon->spritePath, "UI/Goods/guwu/i2");
  EXPECT_EQ(info.itemQuantityText->text, "3");
  EXPECT_EQ(info.descText->text, "物品2");
  Cards()[1]->iButton->Click();
  EXPECT_TRUE(sink->Contains(engine::LogType::Log, "[AbyssEndWindow] 0 2004 false"));
  EXPECT_EQ(info.itemNameText->text, "装4");
  EXPECT_EQ(info.itemIcon->spritePath, "UI/Goods/equip/e4");
  // The same window showed a count of 3 for the item just before, so the count must be hidden
  // again for equipment.
  EXPECT_FALSE(info.itemQuantityText->Owner().ActiveSelf());
}

TEST_F(AbyssEndWindowTest, OnlyAVerifiedVideoKeepsTheLostEntries) {
  Bags({{FirstItem + 1, 2}, {FirstItem + 6, 1}});
  Screen().GetAway();
  // Only position 0, of quality 1, is lost on this way home. The quality 6 entry stays, so a
  // single mark is enough to follow the recovery.
  ASSERT_EQ(Screen()._itemDropList, std::vector<int>{0});
  Click("Canvas/AbyssEndWindow/recoverBtn");
  Ad(false);
  EXPECT_EQ(Screen()._itemDropList, std::vector<int>{0});
  EXPECT_TRUE(Lost(Cards()[0]));
  EXPECT_TRUE(Shown(End().recoverBtn.Get()));
  Ad(true);  // the unverified end unregistered the handler
  EXPECT_EQ(Screen()._itemDropList, std::vector<int>{0});

  // A new press registers the handler again, and this time the verified end empties the drop list
  // and redraws the cards.
  Click("Canvas/AbyssEndWindow/recoverBtn");
  Ad(true);
  EXPECT_TRUE(Screen()._itemDropList.empty());
  EXPECT_FALSE(Lost(Cards()[0]));
  EXPECT_FALSE(Shown(End().recoverBtn.Get()));
  Click("Canvas/AbyssEndWindow/backTownBtn");
  For(500);
  // Both stacks arrive with their full counts, so the recovery holds through to the inventory and
  // is more than a change of marks.
  EXPECT_EQ(Inventory(), (std::vector<std::pair<int, int>>{{FirstItem + 1, 2}, {FirstItem + 6, 1}}));
}

TEST_F(AbyssEndWindowTest, AQualityWithoutFrameIsLoggedAndTheWayHomeStillOpensTheWindow) {
  // The table row is changed in place before the bag is shown. Quality 7 lies outside the 1 to 6
  // that the fixture's rows use.
  Sys::JsReader::ItemTables.At(FirstItem + 1).Quality = 7;
  Bags({{FirstItem + 1, 2}, {FirstItem + 2, 1}});
  Screen().PlayerDead();
  EXPECT_TRUE(sink->Contains(engine::LogType::Error, "[AbyssEndWindow] 物品 3001 的卡片无法显示"));
  // The card that fails to display still counts as a child, and the entry after it gets its card
  // too.
  EXPECT_EQ(Cards().size(), 2u);
  EXPECT_EQ(Screen()._itemDropList, std::vector<int>{1});  // no rule loses a quality past 6
  EXPECT_TRUE(TakesInput(End().Owner()));
}

}  // namespace
