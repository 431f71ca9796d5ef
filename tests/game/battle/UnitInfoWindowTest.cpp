#include <string>
#include <vector>

#include "game/battle/BuffCard.h"
#include "game/battle/UnitInfoWindow.h"
#include "game/scene/UnitInfoWindowBuilder.h"
#include "tests/game/battle/BattleLoopFixture.h"

namespace {

// The expedition's battle with the unit panel built over it, as the scene has it.
class UnitInfoWindowTest : public BattleLoopFixture {
 protected:
  void SetUp() override {
    BattleLoopFixture::SetUp();
    panel = &UnitInfoWindowBuilder::Build(*abyss->Owner().Parent(), *bm);
    Protagonist(40, 5);
    bm->Input();
    mine = bm->_myselfCard.Get();
  }
  void TearDown() override {
    UI::UnitInfoWindow::_关闭事件 = nullptr;
    BattleLoopFixture::TearDown();
  }
  std::vector<UI::BuffCard*> ShownRows() const {
    std::vector<UI::BuffCard*> rows;
    panel->buffList->GetComponentsInChildren<UI::BuffCard>(rows);
    return rows;
  }

  UI::UnitInfoWindow* panel = nullptr;
  UI::BattleCharacterCard* mine = nullptr;
};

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
  unit->SetOut({A::BD, 0.25});
  unit->SetOut({A::AP, 0.07 * 100});
  ASSERT_DOUBLE_EQ(unit->GetOut(A::BD), 0.25);
  panel->PutUnit(partner, unit);
  EXPECT_EQ(panel->bdText->text, "25%");
  EXPECT_EQ(panel->apText->text, "7");
}

TEST_F(UnitInfoWindowTest, BuffRowsShowNameAttributeValueAndRoundsAndAreReused) {
  BuffRow(1, A::AP, 0, 0.15, 3, "振奋");
  BuffRow(2, A::DF, 1, -5, 3, "虚弱");
  BuffRow(3, A::CP, 1, 2, 3, "蛮力");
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
  EXPECT_EQ(rows[0], first);
  EXPECT_EQ(rows[0]->buffName->text, "虚弱  防御 -5");
}

TEST_F(UnitInfoWindowTest, EatingTakesOneFoodAndNothingOnceItIsGoneOrWhileLocked) {
  Data::ItemData::FoodTable food;
  food.Hp = 10;
  Sys::JsReader::FoodTables.Set(5001, food);
  Data::GameSave::Player::PushFood(5001, 1);
  mine->SetHp(20, false);
  mine->clickBtn->Click();

  panel->_lock = true;
  panel->Eat(5001);
  EXPECT_EQ(mine->GetHp(), 20) << "a second press finds the lock";
  panel->_lock = false;

  panel->Eat(5001);
  EXPECT_EQ(mine->GetHp(), 30);
  EXPECT_EQ(Data::GameSave::Player::GetFoodQuantityInID(5001), 0);
  EXPECT_FALSE(panel->_lock);

  panel->Eat(5001);
  EXPECT_EQ(mine->GetHp(), 30) << "the last one is gone";
  EXPECT_TRUE(sink->Contains(engine::LogType::Warning, "5001"));
  EXPECT_FALSE(panel->_lock);
}

// The battle's buff application refreshes the card's markers from the scene's template.
TEST_F(UnitInfoWindowTest, ApplyingBuffsMarksTheAttributesTheyLower) {
  BuffRow(7, A::CP, 1, -2, 3, "乏力");
  mine->_Figure->buffGroup = {{3, 7}};
  bm->NoRoundRefBuff(bm->GetAllFigure().at(0));
  EXPECT_TRUE(mine->Owner().FindChild("力量")->ActiveSelf());
  EXPECT_FALSE(mine->Owner().FindChild("体质")->ActiveSelf());
  mine->_Figure->buffGroup.clear();
  bm->NoRoundRefBuff(bm->GetAllFigure().at(0));
  EXPECT_FALSE(mine->Owner().FindChild("力量")->ActiveSelf());
}

}  // namespace
