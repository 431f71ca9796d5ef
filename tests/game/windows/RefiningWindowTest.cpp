// The smithy: the progress a material brings, refining and the paid upgrade, the list and its
// dimmed card, the slots, and what cannot be placed.
#include <string>
#include <vector>

#include "engine/widgets/CanvasGroup.h"
#include "game/windows/RefiningProgress.h"
#include "tests/game/windows/RefiningFixture.h"

namespace {

using Battle::BattleAttr;
using UI::Refining::RefiningProgress;

class RefiningWindowTest : public RefiningFixture {
 protected:
  float Fill() const { return smithy.refiningValueSlide->fillAmount; }
  // The shown equipment cards' list positions, in order, with their alpha.
  std::vector<std::pair<int, float>> Listed() const {
    std::vector<std::pair<int, float>> listed;
    for (std::size_t i = 0; i < Cards(); ++i) {
      const float alpha = Card(i).Owner().GetComponent<engine::CanvasGroup>()->alpha;
      if (alpha > 0) listed.emplace_back(Card(i).Index, alpha);
    }
    return listed;
  }
  UI::BackpackCard& Card(std::size_t i) const {
    return *smithy.itemContent->Child(i)->GetComponent<UI::BackpackCard>();
  }
  std::size_t Cards() const { return smithy.itemContent->ChildCount(); }
};

TEST_F(RefiningWindowTest, PercentagesFloorInDoublePrecisionAndANeedOfZeroReadsAsComplete) {
  struct Case {
    double points;
    int need, percent;
    float fill;
  };
  const Case cases[] = {{40, 100, 40, 0.4f}, {29, 100, 28, 0.29f}, {110, 100, 110, 1.1f},
                        {1, 3, 33, 1 / 3.f}, {5, 0, 100, 1},       {0, -5, 100, 1},
                        // a saved progress far beyond any need: the percentage stops at the int range
                        {2147483647.0 * 3, 1, 2147483647, 6442450944.f}};
  for (const Case& c : cases) {
    EXPECT_EQ(RefiningProgress::Percent(c.points, c.need), c.percent) << c.points << "/" << c.need;
    EXPECT_FLOAT_EQ(RefiningProgress::Fill(c.points, c.need), c.fill) << c.points << "/" << c.need;
  }
  EXPECT_EQ(RefiningProgress::Gain(20, 10, 0), "100%<color=green>(+0%)");
}

TEST_F(RefiningWindowTest, MaterialsShowTheProgressCostAndButtonAndRefiningStoresOrUpgrades) {
  struct Case {
    int progress, pieces;
    std::string text, cost, button;
    float fill;
    int stars, stored, left;
    std::string after;
  };
  const Case cases[] = {
      {40, 5, "90%<color=green>(+50%)", "0", "精炼", 0.9f, 0, 90, 100, "90%"},
      {90, 2, "110%<color=green>(+20%)", "20", "升级", 1.1f, 1, 0, 80, "0%"},
      {0, 10, "100%<color=green>(+100%)", "20", "升级", 1, 1, 0, 80, "0%"},
  };
  for (const Case& c : cases) {
    SetMoney(100);
    Player::ItemList.clear();
    Ready(c.progress);
    EXPECT_EQ(Text(smithy.refiningValueText), "进度 " + std::to_string(c.progress) + "%");
    smithy.SwitchButton(1);
    Feed(0, c.pieces);
    EXPECT_EQ(Text(smithy.refiningValueText), c.text) << c.progress;
    EXPECT_EQ(Text(smithy.refiningGoldText), c.cost);
    EXPECT_EQ(Text(smithy.btnText), c.button);
    EXPECT_FLOAT_EQ(Fill(), c.fill);
    smithy.Refined();
    const auto& piece = *Player::EquipList[0];
    EXPECT_EQ(piece.RefinedCount, c.stars) << c.progress;
    EXPECT_EQ(piece.RefinedValue, c.stored);
    EXPECT_EQ(Player::GetMoney(), c.left);
    EXPECT_EQ(Player::GetItemQuantityInID(kMaterial), 20 - c.pieces);
    EXPECT_EQ(Text(smithy.refiningValueText), c.after);
    EXPECT_EQ(Text(smithy.refiningGoldText), "0");
    EXPECT_EQ(Text(smithy.btnText), "精炼");
    EXPECT_EQ(ShownStars(smithy.beforeStar), c.stars);
    EXPECT_EQ(ShownStars(smithy.afterStar), c.stars + 1);
    // The material slot is emptied, the piece stays; the materials tab shows the stack left.
    EXPECT_EQ(smithy.setItemSlot->index, -1);
    EXPECT_EQ(smithy.Rr(), Player::EquipList[0]);
    EXPECT_EQ(Card(0).Quantity, 20 - c.pieces);
    // A second press with the material slot empty does nothing.
    smithy.Refined();
    EXPECT_EQ(Player::EquipList[0]->RefinedCount, c.stars);
    smithy.Close();
    For(200);
  }
}

TEST_F(RefiningWindowTest, AnUpgradeAddsATenthOfTheTableValuesAndOneDrawnBonus) {
  auto& row = Sys::JsReader::EquipTables.At(1001);
  row.AttrList = {{BattleAttr::AP, 25}, {BattleAttr::HP, 9}, {BattleAttr::DF, 10}, {BattleAttr::SP, 12.5}};
  row.Refined = {{BattleAttr::CC, 0.05}, {BattleAttr::BD, 0.1}};
  SetMoney(100);
  Ready(90);
  auto& piece = *Player::EquipList[0];
  piece.Attr = {{BattleAttr::AP, 25}, {BattleAttr::HP, 9}, {BattleAttr::DF, 30}, {BattleAttr::SP, 3}, {BattleAttr::TH, 7}};
  piece.Refined = {{BattleAttr::BD, 0.2}};
  for (int k : {1, 0}) {
    Feed(0, 10);
    draws->Int(k);
    smithy.Refined();
  }
  // AP and HP by the table's 25 and 9; DF by the table's 10, not its own 30; TH has no table value.
  const Data::ItemData::EquipSave::AttrValues attr{
      {BattleAttr::AP, 29}, {BattleAttr::HP, 9}, {BattleAttr::DF, 32}, {BattleAttr::SP, 5}, {BattleAttr::TH, 7}};
  EXPECT_EQ(piece.Attr, attr);
  ASSERT_EQ(piece.Refined.Size(), 2u);
  EXPECT_DOUBLE_EQ(piece.Refined.At(BattleAttr::BD), 0.2 + 0.1);
  EXPECT_DOUBLE_EQ(piece.Refined.At(BattleAttr::CC), 0.05);
  EXPECT_EQ(piece.RefinedCount, 2);
  EXPECT_EQ(draws->Remaining(), 0u);
  // The upgrade shows the piece in the equipment popup with "确定".
  EXPECT_EQ(popups.equipConfirm.buttonText->text, "确定");
}

TEST_F(RefiningWindowTest, TooLittleGoldToastsAndChangesNothing) {
  SetMoney(kPrice - 1);
  Ready(90, 2);
  smithy.SwitchButton(1);
  Feed(0, 2);
  smithy.Refined();
  EXPECT_EQ(toasts.shown, std::vector<std::string>{"金币不足"});
  const auto& piece = *Player::EquipList[0];
  EXPECT_EQ(piece.RefinedCount, 2);
  EXPECT_EQ(piece.RefinedValue, 90);
  EXPECT_EQ(Player::GetMoney(), kPrice - 1);
  EXPECT_EQ(Player::GetItemQuantityInID(kMaterial), 20);
  EXPECT_EQ(smithy.setItemSlot->count, 2);
  EXPECT_EQ(Text(smithy.btnText), "升级");
  // With the price there, the same press upgrades, down to the last coin.
  SetMoney(kPrice);
  smithy.Refined();
  EXPECT_EQ(Player::EquipList[0]->RefinedCount, 3);
  EXPECT_EQ(Player::GetMoney(), 0);
}

TEST_F(RefiningWindowTest, TheFiveStarUpgradeEmptiesTheSlotAndThePieceLeavesTheList) {
  SetMoney(100);
  auto six = Piece(1001, 6);
  auto five = Piece(1001, 5);
  five->RefinedValue = 95;
  Player::EquipList = {six, five, Piece(1001, 1)};
  Player::PushItem(kMaterial, 3);
  smithy.Open();
  For(100);
  EXPECT_EQ(Listed(), (std::vector<std::pair<int, float>>{{1, 1}, {2, 1}}));
  Place(1);
  EXPECT_EQ(Listed(), (std::vector<std::pair<int, float>>{{1, 0.5f}, {2, 1}}));
  smithy.SwitchButton(1);
  Feed(0, 1);
  smithy.Refined();
  EXPECT_EQ(five->RefinedCount, 6);
  EXPECT_EQ(smithy.Rr(), nullptr);
  EXPECT_EQ(Text(smithy.refiningValueText), "请放入装备");
  EXPECT_EQ(ShownStars(smithy.beforeStar), 6);
  smithy.SwitchButton(0);
  EXPECT_EQ(Listed(), (std::vector<std::pair<int, float>>{{2, 1}}));
  // With the equipment slot empty the refine button and the material cards do nothing.
  smithy.SwitchButton(1);
  Card(0).iButton->Click();
  EXPECT_FALSE(picker.Owner().ActiveSelf());
}

TEST_F(RefiningWindowTest, TheSlottedPiecesCardIsTheDimmedOneAndTakingItOffRestoresIt) {
  Player::EquipList = {Piece(1001, 6), Piece(1001, 6), Piece(1001), Piece(1001, 3)};
  smithy.Open();
  For(100);
  Place(3);
  EXPECT_EQ(Listed(), (std::vector<std::pair<int, float>>{{2, 1}, {3, 0.5f}}));
  EXPECT_FALSE(TakesInput(Card(1).Owner()));
  EXPECT_EQ(ShownStars(smithy.beforeStar), 3);
  EXPECT_EQ(ShownStars(smithy.afterStar), 4);
  Place(2);
  EXPECT_EQ(Listed(), (std::vector<std::pair<int, float>>{{2, 0.5f}, {3, 1}}));
  EXPECT_EQ(smithy.setEquipSlot->index, 2);
  // The slot's own button opens the piece with "卸下", which takes it out.
  smithy.setEquipSlot->icon->button->Click();
  EXPECT_EQ(popups.equipConfirm.buttonText->text, "卸下");
  popups.equipConfirm.button->Click();
  EXPECT_EQ(smithy.Rr(), nullptr);
  EXPECT_EQ(Text(smithy.refiningValueText), "请放入装备");
  EXPECT_EQ(Fill(), 0);
  EXPECT_EQ(Listed(), (std::vector<std::pair<int, float>>{{2, 1}, {3, 1}}));
  // Closed with a piece in the slot and an upgrade offered, and opened again: the slots are empty,
  // no card is dimmed and no upgrade offered.
  Place(3);
  Player::PushItem(kMaterial, 10);
  Feed(0, 10);
  ASSERT_EQ(Text(smithy.btnText), "升级");
  smithy.Close();
  For(200);
  smithy.Open();
  For(100);
  EXPECT_EQ(smithy.Rr(), nullptr);
  EXPECT_EQ(Listed(), (std::vector<std::pair<int, float>>{{2, 1}, {3, 1}}));
  EXPECT_EQ(Text(smithy.refiningGoldText), "0");
  EXPECT_EQ(Text(smithy.btnText), "精炼");
}

TEST_F(RefiningWindowTest, APieceWithoutRefiningRowOrWithStarsOutsideZeroToFiveIsNotPlaced) {
  EquipRow(1002, "长弓", 4);
  struct Case {
    int id, stars;
  };
  const Case cases[] = {{1002, 0}, {1001, -1}, {1001, 7}};
  for (const Case& c : cases) {
    Player::EquipList = {Piece(c.id, c.stars)};
    sink->Clear();
    Place(0);
    EXPECT_EQ(smithy.Rr(), nullptr) << c.id << " " << c.stars;
    EXPECT_TRUE(sink->Contains(engine::LogType::Warning, "不能放入")) << c.id << " " << c.stars;
  }
}

TEST_F(RefiningWindowTest, ClosingSavesThePiecesAndDestroysTheCards) {
  Ready(40);
  smithy.SwitchButton(1);
  Feed(0, 3);
  smithy.Refined();
  EXPECT_FALSE(store.FileExists());
  smithy.Close();
  For(200);
  EXPECT_EQ(Cards(), 0u);
  EXPECT_FALSE(TakesInput(smithy.Owner()));
  ASSERT_TRUE(store.FileExists());
  EXPECT_EQ(busy.Holds(), 0u);
}

}  // namespace
