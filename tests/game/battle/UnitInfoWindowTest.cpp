/*
 * Drives the unit panel the way a player does, over a battle built by the base fixture. A tap on a
 * card opens the panel and pauses the fight, and closing it resumes the fight through a callback.
 * The panel reads the unit's values, buffs and the player's food. Eating goes from a food card
 * through the popup's button, then back to the health of the card that was tapped. The sprite
 * table and the close event are static, so the fixture puts them back after each test.
 */
#include <string>
#include <vector>

#include "game/battle/BuffCard.h"
#include "game/battle/UnitInfoWindow.h"
#include "engine/widgets/CanvasGroup.h"
#include "game/data/GlobalData.h"
#include "game/scene/ItemPopupsBuilder.h"
#include "game/scene/PlayerBackpackBuilder.h"
#include "game/scene/UnitInfoWindowBuilder.h"
#include "game/windows/BackpackCard.h"
#include "tests/game/battle/BattleLoopFixture.h"

namespace {

// The expedition's battle with the unit panel built over it, as the scene has it.
class UnitInfoWindowTest : public BattleLoopFixture {
 protected:
  void SetUp() override {
    BattleLoopFixture::SetUp();
    PlayerBackpackBuilder::RegisterTemplates();
    // The panel is built under the same parent as the battle, after the base fixture has created
    // that battle.
    panel = &UnitInfoWindowBuilder::Build(*abyss->Owner().Parent(), *bm);
    // The popup is a separate object; food cards can only ask for confirmation once the panel is
    // given it.
    panel->playerBackpackCheck = &ItemPopupsBuilder::Build(*abyss->Owner().Parent()).confirm;
    // Saved here and restored in TearDown, because the next line changes a table that other tests
    // share.
    frames_ = Data::GlobalData::QualitySprite;
    // Gives quality 1, the one the test food uses, an entry with no sprite, so the lookup finds a
    // key.
    Data::GlobalData::QualitySprite.Set(1, nullptr);
    Protagonist(40, 5);
    // The protagonist must be set up before Input, and the card is fetched after it.
    bm->Input();
    mine = bm->_myselfCard.Get();
  }
  void TearDown() override {
    // The event is static and would otherwise keep a callback into this test's battle after it is
    // destroyed.
    UI::UnitInfoWindow::_关闭事件 = nullptr;
    Data::GlobalData::QualitySprite = frames_;
    BattleLoopFixture::TearDown();
  }
  // Collects the buff rows that a test can compare in display order; rows kept for reuse but not
  // shown are expected to be left out.
  std::vector<UI::BuffCard*> ShownRows() const {
    std::vector<UI::BuffCard*> rows;
    panel->buffList->GetComponentsInChildren<UI::BuffCard>(rows);
    return rows;
  }

  UI::UnitInfoWindow* panel = nullptr;
  UI::BattleCharacterCard* mine = nullptr;
  engine::OrderedMap<int, Data::GlobalData::SpriteRef> frames_;
};

// Closing does not resume at once: the pause holds until the loop has run the close to its end,
// and only then does the callback clear it.
TEST_F(UnitInfoWindowTest, ATapOnTheProtagonistPausesTheFightAndClosingResumes) {
  EnemyRow(9001, 10, 1);
  Fight({9001});
  mine->clickBtn->Click();
  EXPECT_TRUE(bm->_pauseBattle);
  EXPECT_TRUE(panel->Owner().ActiveSelf());
  EXPECT_EQ(panel->unitName->text, "星云");
  EXPECT_EQ(panel->unitIcon->spritePath, "UI/Character/role_figure/xingyun");
  EXPECT_EQ(panel->hpText->text, "40");
  EXPECT_EQ(panel->_nowUnitCard.Get(), mine);

  panel->Close();
  EXPECT_TRUE(bm->_pauseBattle) << "the callback waits for the close";
  e.GetLoop().RunFor(60);
  EXPECT_FALSE(bm->_pauseBattle);
}

// A partner's values are its output values (the protagonist's base values are at least 1).
TEST_F(UnitInfoWindowTest, ValuesAreLabelsAndBlockReadsAsAPercent) {
  Team({101});
  bm->Input();
  auto& partner = *bm->_figureCards.at(0);
  auto unit = partner._Figure;
  // The pair form of SetOut stores the value as given, so a fraction below 1 reaches the panel and
  // 0.25 reads as 25%.
  unit->SetOut({A::BD, 0.25});
  // In doubles 0.07 * 100 is slightly above 7, so the label must come out as "7" without a tail of
  // digits.
  unit->SetOut({A::AP, 0.07 * 100});
  ASSERT_DOUBLE_EQ(unit->GetOut(A::BD), 0.25);
  panel->PutUnit(partner, unit);
  EXPECT_EQ(panel->bdText->text, "25%");
  EXPECT_EQ(panel->apText->text, "7");
}

// The third argument of BuffRow selects the display: with 0 the value 0.15 reads +15%, with 1 it
// is a plain number such as -5. The icon is active only for buffs that lower a value.
TEST_F(UnitInfoWindowTest, BuffRowsShowNameAttributeValueAndRoundsAndAreReused) {
  BuffRow(1, A::AP, 0, 0.15, 3, "振奋");
  BuffRow(2, A::DF, 1, -5, 3, "虚弱");
  BuffRow(3, A::CP, 1, 2, 3, "蛮力");
  // Each pair is the rounds left, then the buff id. The rounds shown come from here and not from
  // the buff's row; -1 and 0 both read as ∞. Id 99 has no row, so it is logged and gets no card.
  panel->PutBuff({{3, 1}, {-1, 2}, {2, 99}, {0, 3}});
  EXPECT_TRUE(sink->Contains(engine::LogType::Error, "99"));
  struct Row {
    int id;
    const char* name;
    const char* round;
    bool negative;
  } want[] = {{1, "振奋  攻击力 +15%", "3回合", false}, {2, "虚弱  防御 -5", "∞回合", true}, {3, "蛮力  力量 +2", "∞回合", false}};
  auto rows = ShownRows();
  ASSERT_EQ(rows.size(), std::size(want));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i]->buffID, want[i].id);
    EXPECT_EQ(rows[i]->buffName->text, want[i].name);
    EXPECT_EQ(rows[i]->round->text, want[i].round);
    EXPECT_EQ(rows[i]->buffIcon->Owner().ActiveSelf(), want[i].negative) << want[i].name;
  }
  UI::BuffCard* first = rows[0];
  panel->PutBuff({{1, 2}});
  rows = ShownRows();
  ASSERT_EQ(rows.size(), 1u);
  // The same object must come back with new contents, so every field of a row has to be rewritten
  // on reuse.
  EXPECT_EQ(rows[0], first);
  EXPECT_EQ(rows[0]->buffName->text, "虚弱  防御 -5");
}

// The food cards through the popup's "食用": a food of two, then the last one, whose card turns
// invisible and untappable; a late press of the popup's button, or one under the lock, eats nothing.
TEST_F(UnitInfoWindowTest, EatingTakesOneFoodAndTheLastOnesCardDisappears) {
  Data::ItemData::FoodTable food;
  food.Name = "烤蘑菇";
  food.Icon = "mogu";
  food.Quality = 1;
  food.Hp = 10;
  Sys::JsReader::FoodTables.Set(5001, food);
  Data::GameSave::Player::PushFood(5001, 2);
  // Lowered to 20 of 40 so that two portions of 10 each show up in the health.
  mine->SetHp(20, false);
  mine->clickBtn->Click();
  // Two portions of one food share a single card that carries the quantity.
  ASSERT_EQ(panel->foodList->ChildCount(), 1u);
  auto* card = panel->foodList->Child(0)->GetComponent<UI::BackpackCard>();
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->ItemNameText->text, "烤蘑菇");
  EXPECT_EQ(card->Quantity, 2);

  card->iButton->Click();
  UI::PlayerConfirm& check = *panel->playerBackpackCheck;
  EXPECT_EQ(check.buttonText->text, "食用");
  // The lock is tested at the press itself, so an already open popup is blocked too and the food
  // is not used up.
  panel->_lock = true;
  check.button->Click();
  EXPECT_EQ(mine->GetHp(), 20) << "a press under the lock eats nothing";
  panel->_lock = false;
  check.button->Click();
  EXPECT_EQ(mine->GetHp(), 30);
  EXPECT_EQ(card->Quantity, 1);

  card->iButton->Click();
  check.button->Click();
  EXPECT_EQ(mine->GetHp(), 40);
  EXPECT_EQ(Data::GameSave::Player::GetFoodQuantityInID(5001), 0);
  // The spent card stays in the list; alpha 0 hides it and blocksRaycasts off keeps taps from
  // reaching it.
  const auto* group = card->Owner().GetComponent<engine::CanvasGroup>();
  EXPECT_EQ(group->alpha, 0.f);
  EXPECT_FALSE(group->blocksRaycasts);
  EXPECT_FALSE(panel->_lock);

  check.button->Click();
  EXPECT_EQ(mine->GetHp(), 40) << "the popup was bound to a food no longer held";
  EXPECT_TRUE(sink->Contains(engine::LogType::Warning, "5001"));
  // The refused press must release the lock as well, or no later food could be eaten.
  EXPECT_FALSE(panel->_lock);
}

// The battle's buff application refreshes the card's markers from the scene's template.
TEST_F(UnitInfoWindowTest, ApplyingBuffsMarksTheAttributesTheyLower) {
  BuffRow(7, A::CP, 1, -2, 3, "乏力");
  mine->_Figure->buffGroup = {{3, 7}};
  // Entry 0 is the protagonist's, the unit whose buff group was just set.
  bm->NoRoundRefBuff(bm->GetAllFigure().at(0));
  EXPECT_TRUE(mine->Owner().FindChild("力量")->ActiveSelf());
  EXPECT_FALSE(mine->Owner().FindChild("体质")->ActiveSelf());
  mine->_Figure->buffGroup.clear();
  // Applying again with no buffs must clear the marker, so markers follow the current buffs
  // instead of piling up.
  bm->NoRoundRefBuff(bm->GetAllFigure().at(0));
  EXPECT_FALSE(mine->Owner().FindChild("力量")->ActiveSelf());
}

}  // namespace
