// The colosseum's ladder of duels: the opponents, the strikes on the fixed step, the rewards and
// the settlement.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/widgets/Button.h"
#include "game/state/GameSaveTown.h"
#include "game/windows/BackpackCard.h"
#include "tests/game/windows/ColosseumFixture.h"

namespace {

using ColosseumWindowTest = ColosseumFixture;
using Battle::SpeedObject;

// The duel is faked by setting _count and _battleStatus by hand, so ClickBtn settles instead of
// starting one. The pay depends on the starting level as well as on the number cleared: ten levels
// bring 229 gold from level 1 but 582 from level 20.
TEST_F(ColosseumWindowTest, TheSettlementPaysGoldAndReturnPowerForTheLevelsCleared) {
  struct Case {
    int start, cleared, gold, power;
  };
  const Case cases[] = {{1, 3, 47, 0}, {1, 10, 229, 30}, {1, 25, 929, 61}, {20, 10, 582, 32}, {1, 0, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "from " << c.start << ", " << c.cleared << " cleared");
    window.Open();
    window.ChangeLevel(c.start);
    window._count = c.cleared;
    window._battleStatus = true;
    // Gold and return power add up over the cases, so only the difference made by each settlement
    // is compared.
    const int money = Player::GetMoney(), power = Player::GetGoPower();
    window.ClickBtn();
    EXPECT_EQ(Player::GetMoney() - money, c.gold);
    EXPECT_EQ(Player::GetGoPower() - power, c.power);
    EXPECT_EQ(end.moneyText->text, std::to_string(c.gold));
    EXPECT_EQ(end.goPowerText->text, std::to_string(c.power));
    EXPECT_TRUE(window._endStatus);
    EXPECT_FALSE(window._battleStatus);
    // A press does nothing while the settlement shows, so it must be closed before the next case.
    window.CloseEndWindow();
  }
}

TEST_F(ColosseumWindowTest, EachLevelBringsItsBandsOpponentGrownInProportion) {
  struct Case {
    int level, enemy, band;
    double ap, bd, hp;
  };
  // AP is 15 and HP 40 times the level. BD is a tenth of the level but at least 1, so level 10
  // gives 1 and level 49 gives 4.9. The band is the level divided by 50 and rounded down: 449
  // gives 8, 450 gives 9. The enemy id is not simply 200 plus the band, as band 8 meets 210.
  const Case cases[] = {{1, 200, 0, 15, 1, 40},       {10, 200, 0, 150, 1, 400},     {49, 200, 0, 735, 4.9, 1960},
                        {50, 201, 1, 750, 5, 2000}, {449, 210, 8, 6735, 44.9, 17960}, {450, 211, 9, 6750, 45, 18000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    window.ChangeLevel(c.level);
    ASSERT_TRUE(window.StartBattle());
    // StartBattle leaves a single card in the enemy area however often it is called, so the card
    // is fetched again for each level instead of being kept.
    const auto& card = Theirs();
    EXPECT_EQ(card.objectName, Sys::JsReader::RoleEnemyList.At(c.enemy).Name);
    EXPECT_EQ(card.icon->spritePath, "UI/Character/role_enemy/" + Sys::JsReader::RoleEnemyList.At(c.enemy).Icon);
    EXPECT_EQ(card.id, c.band);
    EXPECT_TRUE(card.isEnemy);
    EXPECT_DOUBLE_EQ(card._Enemy->Get(A::AP), c.ap);
    EXPECT_DOUBLE_EQ(card._Enemy->Get(A::BD), c.bd);
    EXPECT_EQ(card.GetHp(), static_cast<int>(c.hp));
    EXPECT_EQ(card.GetMaxHp(), static_cast<int>(c.hp));
    EXPECT_EQ(window.enemyContent->ChildCount(), 1u);
  }
  // Level 1 in full: the card a player meets first.
  window.ChangeLevel(1);
  ASSERT_TRUE(window.StartBattle());
  const Battle::Enemy& unit = *Theirs()._Enemy;
  const std::vector<std::pair<A, double>> level1{{A::TH, 10}, {A::AP, 15}, {A::SS, 1.5}, {A::DF, 15},
                                                 {A::BD, 1},  {A::CC, 15}, {A::CE, 16},  {A::PD, 16},
                                                 {A::BS, 16}, {A::SI, 16}, {A::HP, 40}};
  for (const auto& [attr, value] : level1) EXPECT_DOUBLE_EQ(unit.Get(attr), value) << static_cast<int>(attr);
  EXPECT_EQ(Theirs().hpText->text, "血量:40/40");
  EXPECT_EQ(Theirs().nameText->text, "蜘蛛之鬼");
  EXPECT_FLOAT_EQ(Theirs().icon->Owner().scale.x, 0.8f);
  // The protagonist: a fresh copy of the status texts' unit.
  EXPECT_EQ(Mine().id, 100);
  EXPECT_EQ(Mine()._Figure->UnitID, 100);
  EXPECT_TRUE(Mine().isPlayer);
  EXPECT_EQ(Mine().hpText->text, "血量:120/120");
  EXPECT_EQ(Mine().GetMaxCv(), 50);
  EXPECT_EQ(Mine().nameText->text, "星云");
  EXPECT_EQ(Mine().icon->spritePath, "UI/Character/role_figure/xingyun");
  EXPECT_FLOAT_EQ(Mine().icon->Owner().scale.x, 0.9f);
  EXPECT_EQ(window.figureContent->ChildCount(), 1u);
}

// Label, pressable state and the visible buttons are brought up to date in the interface pass, so
// Pass runs after each change before they are read.
TEST_F(ColosseumWindowTest, TheMainButtonFollowsEnergyDuelAndSettlement) {
  window.Open();
  // One below the cost of 20, the nearest value that must be refused.
  Player::Energy = 19;
  Pass();
  EXPECT_FALSE(window.battleBtn->interactable);
  EXPECT_EQ(window.btnText->text, "开始战斗");
  EXPECT_TRUE(Shown(window.btnPS.Get()));
  window.ClickBtn();  // below the cost a press starts nothing
  EXPECT_FALSE(window._battleStatus);
  EXPECT_EQ(Player::Energy, 19);

  Player::Energy = 20;
  Pass();
  EXPECT_TRUE(window.battleBtn->interactable);
  window.ClickBtn();
  Pass();
  EXPECT_EQ(Player::Energy, 0);
  // One status refresh for the energy spent. The settlement adds the second, and the presses that
  // do nothing add none.
  EXPECT_EQ(refreshes.count, 1);
  EXPECT_TRUE(window._battleStatus);
  EXPECT_EQ(window.btnText->text, "结束战斗");
  EXPECT_TRUE(window.battleBtn->interactable);
  EXPECT_FALSE(Shown(window.btnPS.Get()));
  EXPECT_FALSE(Shown(window.closeBtn.Get()));
  EXPECT_FALSE(Shown(window.selectLevelBtn.Get()));
  EXPECT_EQ(Theirs().objectName, "蜘蛛之鬼");
  EXPECT_EQ(Theirs().hpText->text, "血量:40/40");

  // Ended at once: nothing cleared, nothing paid.
  window.ClickBtn();
  Pass();
  EXPECT_EQ(end.levelText->text, "0层");
  EXPECT_EQ(end.moneyText->text, "0");
  EXPECT_EQ(end.goPowerText->text, "0");
  EXPECT_TRUE(TakesInput(end.Owner()));
  EXPECT_EQ(State(end.Owner()), "FadeIn");
  // Shown because the run brought no reward; once a reward card is in the list it is hidden.
  EXPECT_TRUE(Shown(&end.noHaveMsg->Owner()));
  EXPECT_EQ(window.btnText->text, "结算");
  EXPECT_FALSE(window.battleBtn->interactable);
  EXPECT_EQ(refreshes.count, 2);
  // While the settlement shows a press does nothing: no duel, no energy, no second pay.
  Player::Energy = 40;
  window.ClickBtn();
  EXPECT_FALSE(window._battleStatus);
  EXPECT_EQ(Player::Energy, 40);
  EXPECT_EQ(refreshes.count, 2);

  // Closing the settlement closes the colosseum window with it, removes the protagonist's card and
  // gives the button its starting label back.
  window.CloseEndWindow();
  Pass();
  EXPECT_FALSE(TakesInput(end.Owner()));
  EXPECT_FALSE(TakesInput(window.Owner()));
  EXPECT_EQ(State(window.Owner()), "FadeOut");
  EXPECT_EQ(window.figureContent->ChildCount(), 0u);
  EXPECT_EQ(window.btnText->text, "开始战斗");
  EXPECT_TRUE(Shown(window.closeBtn.Get()));
}

TEST_F(ColosseumWindowTest, AStrikeComesEvery41FixedStepsOr11InFastModeAndNoneWhilePausedOrSettled) {
  Start20();
  // A strike is recognised by its random draws: a higher count means at least one strike within
  // these steps. It cannot tell one strike from two, which is why the runs are split just before
  // the step that is due.
  auto strikes = [this](int steps) {
    const int before = draws->asked;
    for (int i = 0; i < steps; ++i) window.OnFixedStep();
    return draws->asked > before;
  };
  // The step count must pass _fixedMax, 40 at normal speed, so forty steps bring nothing and the
  // forty-first strikes. Then the count starts over.
  EXPECT_FALSE(strikes(40));
  EXPECT_TRUE(strikes(1));
  EXPECT_FALSE(strikes(40));
  EXPECT_TRUE(strikes(1));
  // Fast mode strikes on the eleventh step; a second call switches back to the limit of 40.
  window.ChangeBattleSpeed();
  EXPECT_TRUE(window.battleSpeedUp->ActiveSelf());
  EXPECT_FALSE(strikes(10));
  EXPECT_TRUE(strikes(1));
  window._pauseBattle = true;
  EXPECT_FALSE(strikes(100));
  window._pauseBattle = false;
  EXPECT_TRUE(strikes(11));
  window.ChangeBattleSpeed();
  EXPECT_FALSE(window.battleSpeedUp->ActiveSelf());
  EXPECT_EQ(window._fixedMax, 40);
  window.ClickBtn();
  EXPECT_FALSE(strikes(200));
}

TEST_F(ColosseumWindowTest, TurnsRunOnAcrossLevelsAndTheTenthLevelBringsAReward) {
  Loot(3101, 1);
  // The whole weight lies on quality 1, which holds only item 3101, so the reward is certain.
  Sys::JsReader::ColosseumDropProbabilityList.Add(5, {1, 0, 0, 0, 0});
  Battle::Display::Player.Set({A::HP, 5000});  // survives the strikes of levels 9 and 10
  window.ChangeLevel(8);
  Start20();
  // The protagonist fells the opponent of level 8 ...
  Theirs().SetHp(1, false);
  window.NextRound();
  EXPECT_EQ(Window::_deadObject, SpeedObject::Enemy);
  // The step that fells the opponent brings no strike in return, so the protagonist is unhurt.
  EXPECT_EQ(Mine().GetHp(), 5000);
  // ... and the next step brings level 9, whose opponent strikes first.
  window.NextRound();
  EXPECT_EQ(window._nowLevel, 9);
  EXPECT_EQ(window._count, 1);
  EXPECT_EQ(window.levelText->text, "第9层");
  EXPECT_EQ(end.levelText->text, "1层");
  // Level 9 gives 9 * 40 = 360, the full health: the new opponent has struck but has not been
  // struck yet.
  EXPECT_EQ(Theirs().GetHp(), 360);
  EXPECT_LT(Mine().GetHp(), 5000);
  EXPECT_EQ(end.itemList->ChildCount(), 0u);  // no reward below the tenth level
  const int hurt = Mine().GetHp();
  Theirs().SetHp(1, false);
  window.NextRound();
  EXPECT_EQ(Mine().GetHp(), hurt);
  window.NextRound();
  EXPECT_EQ(window._nowLevel, 10);
  ASSERT_EQ(end.itemList->ChildCount(), 1u);
  auto* card = end.itemList->Child(0)->GetComponent<UI::BackpackCard>();
  EXPECT_EQ(card->ID, 3101);
  EXPECT_EQ(card->Quantity, 1);
  EXPECT_EQ(card->ItemNameText->text, "物品3101");
  EXPECT_FALSE(Shown(&end.noHaveMsg->Owner()));
  card->iButton->Click();
  EXPECT_TRUE(sink->Contains(engine::LogType::Log, "[AbyssEndWindow] -1 3101 true"));

  // Ended here: two levels from level 8, and the reward shown goes into the inventory.
  window.ClickBtn();
  EXPECT_EQ(end.levelText->text, "2层");
  EXPECT_EQ(end.moneyText->text, "58");
  EXPECT_EQ(Player::GetMoney(), 58);
  EXPECT_EQ(Player::GetItemQuantityInID(3101), 1);
  EXPECT_EQ(end.itemList->ChildCount(), 1u);
}

TEST_F(ColosseumWindowTest, TheProtagonistsFallSettlesAndTheStrikeAfterItChangesNothing) {
  Start20();
  // Hands the next strike to the opponent, which fells a protagonist with 1 health left.
  window._battleUnitIsFigure = false;
  Mine().SetHp(1, false);
  window.NextRound();
  EXPECT_EQ(Window::_deadObject, SpeedObject::Player);
  // The fall is only noted in _deadObject at first; the next round reads it and settles.
  EXPECT_FALSE(window._endStatus);
  const int before = draws->asked;
  window.NextRound();
  EXPECT_TRUE(window._endStatus);
  EXPECT_FALSE(window._battleStatus);
  EXPECT_GT(draws->asked, before);  // the step still strikes
  EXPECT_EQ(end.levelText->text, "0层");
  EXPECT_EQ(end.moneyText->text, "0");
  EXPECT_EQ(Player::GetMoney(), 0);
  EXPECT_EQ(Player::Energy, 0);  // the 20 energy are spent
  // At normal speed 200 steps would hold four strikes, so an unchanged count shows that the steps
  // no longer fight.
  const int settled = draws->asked;
  for (int i = 0; i < 200; ++i) window.OnFixedStep();
  EXPECT_EQ(draws->asked, settled);
}

TEST_F(ColosseumWindowTest, AnOpponentWithoutEnemyRowStartsNoDuelOrEndsTheRunWhenMet) {
  // Level 1 needs opponent 200 and the table holds only 201. The press must then keep the energy
  // and leave no card behind, not even the protagonist's.
  Sys::JsReader::RoleEnemyList.Clear();
  Opponent(201);
  Start20();
  EXPECT_FALSE(window._battleStatus);
  EXPECT_EQ(Player::Energy, 20);
  EXPECT_EQ(window.figureContent->ChildCount(), 0u);
  EXPECT_EQ(window.enemyContent->ChildCount(), 0u);
  EXPECT_TRUE(sink->Contains(engine::LogType::Error, "200"));

  // Met at a level change: the run is settled with the level cleared.
  Sys::JsReader::RoleEnemyList.Clear();
  Opponent(200);
  sink->Clear();
  // Level 49 is the last one with opponent 200, so the win leads to level 50 and the absent 201.
  // The level cleared before that still counts and is paid.
  window.ChangeLevel(49);
  Start20();
  ASSERT_TRUE(window._battleStatus);
  Theirs().SetHp(1, false);
  window.NextRound();
  window.NextRound();
  EXPECT_TRUE(window._endStatus);
  EXPECT_FALSE(window._battleStatus);
  EXPECT_EQ(window._count, 1);
  EXPECT_EQ(end.levelText->text, "1层");
  EXPECT_EQ(Player::GetMoney(), Window::Gold(49, 1));
  EXPECT_TRUE(sink->Contains(engine::LogType::Error, "201"));
  EXPECT_EQ(window.enemyContent->ChildCount(), 0u);
}

TEST_F(ColosseumWindowTest, TheRewardRowIsTheOneWhoseKeyIsAtOrBelowTheLevelBeforeTheNext) {
  // Each key opens a range that lasts until the next key: 5 serves levels 5 to 34, 35 serves 35 to
  // 74, and 305 serves every level from there on.
  const int keys[] = {5, 35, 75, 155, 305};
  for (int q = 1; q <= 5; ++q) {
    // With its whole weight on one quality, and one item of that quality, row q can only give item
    // 3000 + q, so the item drawn tells which row was used.
    std::array<float, 5> weights{};
    weights[static_cast<std::size_t>(q - 1)] = 1;
    Sys::JsReader::ColosseumDropProbabilityList.Add(keys[q - 1], weights);
    Loot(3000 + q, q);
  }
  const std::pair<int, int> cases[] = {{10, 1},  {34, 1},  {35, 2},  {40, 2},   {74, 2},
                                       {75, 3},  {155, 4}, {304, 4}, {305, 5}, {1000, 5}};
  for (const auto& [level, quality] : cases) {
    // Emptied first so that the list holds just the item of this call.
    window._rewardItems.clear();
    window._nowLevel = level;
    window.InsBack();
    EXPECT_EQ(window._rewardItems, std::vector<int>{3000 + quality}) << level;
  }
  // Below the first key no row holds the level: the last one serves.
  EXPECT_EQ(Window::ProbabilityRow(3), &Sys::JsReader::ColosseumDropProbabilityList.At(305));
}

TEST_F(ColosseumWindowTest, ARewardQualityWithoutItemsOrAnEmptyTableGivesNoItem) {
  // The weight is on quality 2 while the only item has quality 1. No other quality is tried in its
  // place, and the warning names the empty one.
  Sys::JsReader::ColosseumDropProbabilityList.Add(5, {0, 1, 0, 0, 0});
  Loot(3101, 1);
  window._nowLevel = 10;
  window.InsBack();
  EXPECT_TRUE(window._rewardItems.empty());
  EXPECT_EQ(end.itemList->ChildCount(), 0u);
  EXPECT_TRUE(sink->Contains(engine::LogType::Warning, "品质 2"));

  // A table without rows is logged as an error, where a quality without items only warns.
  Sys::JsReader::ColosseumDropProbabilityList.Clear();
  window.InsBack();
  EXPECT_TRUE(window._rewardItems.empty());
  EXPECT_TRUE(sink->Contains(engine::LogType::Error, "奖励概率表"));
}

TEST_F(ColosseumWindowTest, LevelButtonsAboveTheOpenLevelAreLockedAndAPressChoosesTheStart) {
  ASSERT_EQ(choice._selectLevels.size(), 6u);
  // Collects the levels whose button can be pressed and checks on the way that the lock icon shows
  // on exactly the others.
  auto unlocked = [this] {
    std::vector<int> levels;
    for (const auto& level : choice._selectLevels) {
      const bool pressable = level->Owner().GetComponent<engine::Button>()->interactable;
      EXPECT_EQ(level->lockIcon->ActiveSelf(), !pressable) << level->层数;
      if (pressable) levels.push_back(level->层数);
    }
    return levels;
  };
  choice.Open();
  EXPECT_TRUE(TakesInput(choice.Owner()));
  EXPECT_EQ(unlocked(), std::vector<int>{1});
  Data::GameSave::Town::ColosseumLevel = 50;
  // Window reads the open level again. A level equal to it is unlocked too, so 50 frees the
  // buttons 1, 10 and 50 while the other three stay locked.
  choice.Window();
  EXPECT_EQ(unlocked(), (std::vector<int>{1, 10, 50}));
  // Index 1 is the button for level 10. The press sets both the level the run starts from and the
  // current one.
  choice._selectLevels[1]->Owner().GetComponent<engine::Button>()->Click();
  EXPECT_EQ(window._startLevel, 10);
  EXPECT_EQ(window._nowLevel, 10);
  EXPECT_EQ(window.levelText->text, "第10层");
}

}  // namespace
