// The expedition's line-up and the fixed-step battle loop: order, timing, ends and callbacks.
#include <string>
#include <vector>

#include "tests/game/battle/BattleLoopFixture.h"

namespace {

using BattleLoopTest = BattleLoopFixture;

// Partners line up behind the protagonist in the order they joined, not by id: 102 joined first,
// so it gets the first partner card and the second entry. At this point the order is not yet
// sorted by speed.
TEST_F(BattleLoopTest, TheLineUpOfATeamOfTwoHasACardAndAnEntryForEachInTeamOrder) {
  Team({102, 101});
  Protagonist(120, 7, 40);
  bm->Input();

  ASSERT_EQ(bm->figureContent->ChildCount(), 3u);
  EXPECT_EQ(Order(), (std::vector<std::string>{"星云", "沐橙", "漓梦"}));
  EXPECT_EQ(bm->_unitAttackList[0].Type, Battle::SpeedObject::Player);
  EXPECT_EQ(bm->_unitAttackList[1].Type, Battle::SpeedObject::Figure);
  EXPECT_EQ(bm->_unitAttackList[0].Speed, 7);
  const auto& mine = *bm->_myselfCard;
  EXPECT_EQ(mine.id, 100);
  EXPECT_EQ(mine._Figure->UnitID, 100);
  EXPECT_EQ(mine.hpText->text, "血量:120/120");
  EXPECT_EQ(mine.pressureText->text, "抗压:40");
  EXPECT_TRUE(mine.pressure->ActiveSelf());
  EXPECT_EQ(mine.nameText->text, "星云");
  EXPECT_EQ(mine.icon->spritePath, "UI/Character/role_figure/xingyun");
  EXPECT_FLOAT_EQ(mine.icon->Owner().scale.x, 0.9f);
  const auto& partner = *bm->_figureCards[0];
  EXPECT_EQ(partner.id, 102);
  EXPECT_EQ(partner._Figure->UnitID, 102);
  EXPECT_EQ(partner.objectName, "沐橙");
  EXPECT_EQ(partner.icon->spritePath, "UI/Character/role_figure/mucheng");
  EXPECT_TRUE(partner.isPlayer);
  EXPECT_EQ(bm->GetAllFigure().size(), 3u);
  EXPECT_EQ(bm->GetPlayerStatus(), mine._Figure.get());
}

// The fixture adds role rows for 101 and 102 only. The unknown 103 must not keep 101 from getting
// its entry.
TEST_F(BattleLoopTest, ATeamIdWithoutRoleRowIsLeftOutWithAnError) {
  Team({101, 103});
  bm->Input();
  EXPECT_EQ(Order(), (std::vector<std::string>{"星云", "漓梦"}));
  EXPECT_TRUE(sink->Contains(engine::LogType::Error, "103"));
}

TEST_F(BattleLoopTest, EnemyCardsHideTheCursePartAndAnotherInputStartsAfresh) {
  EnemyRow(201, 30, 1);
  bm->Input();
  Fight({201});
  const auto& enemy = Card(201);
  EXPECT_TRUE(enemy.isEnemy);
  EXPECT_FALSE(enemy.pressure->ActiveSelf());
  EXPECT_EQ(enemy.hpText->text, "血量:30/30");
  EXPECT_EQ(enemy.icon->spritePath, "UI/Character/role_enemy/guai");
  EXPECT_EQ(enemy._Enemy->UnitID, 0);

  // A round other than 0 makes the reset by Input() visible.
  bm->_round = 4;
  bm->Input();  // a fight stopped by a way home leaves nothing behind
  EXPECT_FALSE(bm->_battleStatus);
  EXPECT_EQ(bm->_round, 0);
  EXPECT_EQ(bm->enemyContent->ChildCount(), 0u);
  EXPECT_EQ(bm->figureContent->ChildCount(), 1u);
  EXPECT_EQ(Order(), std::vector<std::string>{"星云"});
}

// The turn index starts at 0 and moves on before each action, so the entry at index 1 opens the
// fight. Speeds 10, 9 and 8 sort to 星云, 怪201, 漓梦; the turns go to indexes 1, 2 and then 0, and
// that wrap raises the round to 1.
TEST_F(BattleLoopTest, TheEnemyActsFirstThenThePartnerThenInRoundOneTheProtagonist) {
  Lowest();
  Team({101});
  Protagonist(500, 10);
  EnemyRow(201, 500, 9);
  bm->Input();
  // Has to stand between Input(), which makes the partner's entry, and Fight(), which sorts by the
  // speeds it finds.
  bm->_unitAttackList[1].Speed = 8;
  Fight({201});
  EXPECT_EQ(Order(), (std::vector<std::string>{"星云", "怪201", "漓梦"}));
  Act(3);
  EXPECT_EQ(log.attackers, (std::vector<int>{201, 101, 100}));
  EXPECT_EQ(bm->_round, 1);
}

TEST_F(BattleLoopTest, EqualSpeedsKeepTheLineUpOrder) {
  Team({101, 102});
  Protagonist(100, 5);
  EnemyRow(201, 10, 5);
  EnemyRow(202, 10, 5);
  bm->Input();
  // Levels the player side, the only entries so far; the enemies bring speed 5 from their rows
  // when Fight() adds them. With all five tied, a sort that is not stable could shuffle them.
  for (auto& entry : bm->_unitAttackList) entry.Speed = 5;
  Fight({201, 202});
  EXPECT_EQ(Order(), (std::vector<std::string>{"星云", "漓梦", "沐橙", "怪201", "怪202"}));
}

// A step either raises the counter or, once it has reached the limit, acts and sets it back to 0.
// With a limit of 40 that takes 40 counting steps and one acting step, 41 in all; fast mode's
// limit of 10 makes it 11. ChangeSpeed() returns whether fast mode is now on.
TEST_F(BattleLoopTest, AnActionComesEvery41FixedStepsOr11InFastModeAndNoneWhilePaused) {
  Lowest();
  Protagonist(500, 10);
  EnemyRow(201, 500, 1);
  bm->Input();
  Fight({201});
  auto steps = [this](int n) {
    for (int i = 0; i < n; ++i) bm->OnFixedStep();
    return log.attackers.size();
  };
  EXPECT_EQ(steps(40), 0u);
  EXPECT_EQ(steps(1), 1u);
  EXPECT_EQ(steps(41), 2u);

  EXPECT_TRUE(bm->ChangeSpeed());
  EXPECT_EQ(steps(10), 2u);
  EXPECT_EQ(steps(1), 3u);
  EXPECT_EQ(steps(11), 4u);

  EXPECT_TRUE(bm->PauseBattle(true));
  EXPECT_TRUE(bm->pauseText->ActiveSelf());
  EXPECT_EQ(steps(100), 4u);
  EXPECT_EQ(bm->_fixedUp, 0);
  EXPECT_FALSE(bm->PauseBattle(false));
  EXPECT_FALSE(bm->pauseText->ActiveSelf());

  // Back in normal mode a counter beyond fast mode's limit goes on to 40.
  steps(5);
  EXPECT_FALSE(bm->ChangeSpeed());
  // The 5 steps counted in fast mode are kept: 5 + 35 = 40 only reaches the limit, and the step
  // after it acts.
  EXPECT_EQ(steps(35), 4u);
  EXPECT_EQ(steps(1), 5u);

  // A counter already above the new limit fires at the next step.
  steps(30);
  bm->ChangeSpeed();
  EXPECT_EQ(steps(1), 6u);
}

TEST_F(BattleLoopTest, TheFirstBuffTickFollowsThe11thActionAndTheNextOnesEvery9) {
  Lowest();
  Team({101});
  Protagonist(900, 10, 100);
  EnemyRow(201, 900, 9);
  // Each tick of this buff takes 1 from the protagonist's CV, which turns GetCv() into a tick
  // detector.
  BuffRow(4000, A::CV, 1, -1, -1);
  bm->Input();
  bm->_myselfCard->_Figure->buffGroup.push_back({-1, 4000});
  // With 900 health, like the other two, the partner outlives all 30 actions; a death would
  // shorten the order and disturb the count.
  Card(101).SetMaxHp(900);
  Card(101).SetHp(900, false);
  bm->_unitAttackList[1].Speed = 8;
  Fight({201});
  std::vector<int> ticksAfter;
  for (int action = 1; action <= 30; ++action) {
    const int before = bm->_myselfCard->GetCv();
    Act();
    // A tick seen during action 12 came before that action's attack, so it is noted as following
    // action 11. The 30 attackers counted below show that a tick costs nobody a turn.
    if (bm->_myselfCard->GetCv() != before) ticksAfter.push_back(action - 1);
  }
  EXPECT_EQ(ticksAfter, (std::vector<int>{11, 20, 29}));
  EXPECT_EQ(log.attackers.size(), 30u);
}

TEST_F(BattleLoopTest, AFightWithoutEnemiesIsWonAtItsFirstActionStep) {
  bm->Input();
  Fight({});
  // An empty enemy side does not end the fight inside ReadyBattle(); the end is found by the
  // action step.
  EXPECT_TRUE(bm->_battleStatus);
  Act();
  ExpectOneEnd(true);
  Act(3);
  EXPECT_EQ(wins, 1);  // nothing runs once the fight is over
}

TEST_F(BattleLoopTest, AKillShowsAtOnceAndTheEntryLeavesTheOrderAtTheNextStep) {
  Lowest();
  Protagonist(50, 1);
  EnemyRow(201, 1, 9);
  bm->Input();
  Fight({201});
  Act();  // the second entry, the protagonist, acts first
  EXPECT_EQ(Card(201).hpText->text, "血量:0/1");
  EXPECT_EQ(bm->_unitAttackList.size(), 2u);
  EXPECT_TRUE(Entry(201).Dead);
  // pitdel is the index of the felled entry that waits for removal. Speed 9 against 1 puts the
  // enemy at index 0.
  EXPECT_EQ(bm->pitdel, 0);
  EXPECT_EQ(wins, 0);
  Act();
  EXPECT_EQ(Order(), std::vector<std::string>{"星云"});
  EXPECT_EQ(bm->enemyContent->ChildCount(), 0u);
  EXPECT_EQ(wins, 1);
}

TEST_F(BattleLoopTest, TheProtagonistsDeathEndsTheFightOneStepLaterWithTheLossCallbackOnly) {
  Lowest();
  Protagonist(1, 10);
  EnemyRow(201, 50, 1);
  bm->Input();
  Fight({201});
  Act();
  EXPECT_EQ(bm->_myselfCard->GetHp(), 0);
  EXPECT_TRUE(bm->_battleStatus);
  EXPECT_EQ(losses, 0);
  Act(3);
  ExpectOneEnd(false);
  // The felled protagonist's pending removal does not reach into the next fight.
  EXPECT_EQ(bm->pitdel, 0);
  // The ended fight leaves 0 in pitdel, the protagonist's index. Starting a fight must set it to
  // -1, nothing pending, or the first action step would remove the new order's first entry.
  Fight({201});
  EXPECT_EQ(bm->pitdel, -1);
}

TEST_F(BattleLoopTest, AnEnemyWhoseIconNamesABossInAnyCaseMakesABossFight) {
  EnemyRow(201, 10, 1, "boss_zhizhu");
  EnemyRow(202, 10, 1, "xiaoBoSsmiao");
  EnemyRow(203, 10, 1, "bos_s");
  bm->Input();
  const struct {
    std::vector<int> enemies;
    bool boss;
  } cases[] = {{{201}, true}, {{203, 202}, true}, {{203}, false}, {{}, false}};
  // The fights follow each other on one manager, so {203} also checks that the flag set by the
  // earlier boss fights is cleared. In {203, 202} the boss comes second: one match anywhere in the
  // list is enough.
  for (const auto& c : cases) {
    Fight(c.enemies);
    EXPECT_EQ(bm->isBossBattle, c.boss) << c.enemies.size();
  }
}

TEST_F(BattleLoopTest, Talent1012HealsThePlayerSideByAFifthAfterAWin) {
  Team({101});
  Talents({1012});
  bm->Input();
  Card(101).SetMaxHp(100);
  Card(101).SetHp(50, false);
  bm->_myselfCard->SetMaxHp(40);
  bm->_myselfCard->SetHp(39, false);
  Fight({});
  Act();
  // A fifth of 100 is 20, so 50 becomes 70. The protagonist's fifth is 8, and 39 + 8 = 47 goes
  // over his maximum of 40.
  EXPECT_EQ(Card(101).GetHp(), 70);
  EXPECT_EQ(bm->_myselfCard->GetHp(), 40);  // capped at the maximum
}

TEST_F(BattleLoopTest, Talent1012PassesOverAPartnerFallenInTheFight) {
  Lowest();
  Team({101, 102});
  // Comes after Team(), which sets a talent table of its own to let the second partner in.
  Talents({1012});
  Protagonist(500, 10);
  EnemyRow(201, 1, 15);
  bm->Input();
  bm->_unitAttackList[1].Speed = 20;
  bm->_unitAttackList[2].Speed = 5;
  Card(101).SetMaxHp(100);
  Card(101).SetHp(1, false);
  Card(102).SetMaxHp(100);
  Card(102).SetHp(50, false);
  Fight({201});
  EXPECT_EQ(Order(), (std::vector<std::string>{"漓梦", "怪201", "星云", "沐橙"}));
  // 沐橙 gets the second action instead of 星云 because the turn index stays at 1 when the entry at 0
  // is removed: 星云 slides to 1 and the next turn goes to 2.
  Act(3);  // the enemy fells 漓梦, who leaves the order as 沐橙 fells the enemy; then the win
  EXPECT_EQ(wins, 1);
  EXPECT_EQ(Card(101).GetHp(), 0);
  EXPECT_FALSE(Card(101).Owner().ActiveSelf());
  EXPECT_EQ(Card(102).GetHp(), 70);
}

// A finished fight drops both its callbacks, and it must do so before it runs the win callback.
// Dropping them afterwards would erase the pair that the nested ReadyBattle() has just set, and
// the second win would go unreported.
TEST_F(BattleLoopTest, AWinCallbackThatStartsTheNextFightKeepsThatFightsCallbacks) {
  Lowest();
  Protagonist(500, 10);
  EnemyRow(202, 1, 1);
  bm->Input();
  int secondWins = 0;
  bm->ReadyBattle(
      {},
      [&] {
        ++wins;
        bm->ReadyBattle(
            {202}, [&] { ++secondWins; }, [&] { ++losses; });
      },
      [&] { ++losses; });
  Act();
  EXPECT_EQ(wins, 1);
  EXPECT_TRUE(bm->_battleStatus);
  EXPECT_TRUE(bm->胜利事件);
  EXPECT_EQ(Order(), (std::vector<std::string>{"星云", "怪202"}));
  Act(3);  // the enemy hits, the protagonist fells it, it leaves the order: won
  EXPECT_EQ(secondWins, 1);
  EXPECT_EQ(wins, 1);
  EXPECT_EQ(losses, 0);
}

// The turn index is not adjusted for a removal. The protagonist acts at index 1 and fells index 0;
// the order then shrinks from three to two, 怪202 slides from 2 to 1, and 1 + 1 runs past the end
// and wraps to 0. So the protagonist acts twice in a row.
TEST_F(BattleLoopTest, ARemovalBeforeTheActorCostsTheEntryAfterItItsTurn) {
  Lowest();
  Protagonist(500, 20);
  EnemyRow(201, 1, 30);
  EnemyRow(202, 500, 10);
  bm->Input();
  Fight({201, 202});
  EXPECT_EQ(Order(), (std::vector<std::string>{"怪201", "星云", "怪202"}));
  Act();  // the protagonist fells the first enemy
  Act();  // it leaves the order before the actor: the next turn wraps past 怪202 to the protagonist
  EXPECT_EQ(log.attackers, (std::vector<int>{100, 100}));
  Act();
  EXPECT_EQ(log.attackers, (std::vector<int>{100, 100, 202}));
}

TEST_F(BattleLoopTest, ACurseStepDuringAFightKeepsThePendingRemovalOnItsEntry) {
  Lowest();
  Team({101});
  Protagonist(500, 10, 500);
  EnemyRow(201, 1, 1);
  bm->Input();
  bm->_unitAttackList[1].Speed = 8;
  Fight({201});
  Act();  // the partner fells the enemy
  EXPECT_EQ(bm->pitdel, 2);
  Card(101).SetMaxHp(10);
  Card(101).SetHp(3, false);
  Card(101).SetMaxCv(1);
  // The curse step fells 漓梦 and takes the entry at index 1 out at once, outside the action step.
  // The dead enemy moves from index 2 to 1, and pitdel has to move with it, or the next step would
  // not remove the enemy.
  EXPECT_EQ(bm->FigureCvDel(5).second, std::vector<int>{101});
  EXPECT_EQ(bm->pitdel, 1);
  Act();
  EXPECT_EQ(Order(), std::vector<std::string>{"星云"});
  EXPECT_EQ(wins, 1);
}

// This form of ReadyBattle() takes only the enemies, so it must not clear callbacks assigned
// beforehand. The portrait scale is 0.8 here, against 0.9 in the line-up made by Input().
TEST_F(BattleLoopTest, TheStartWithoutCallbacksKeepsTheOnesSetAndShowsSmallerPortraits) {
  EnemyRow(201, 10, 1);
  bm->Input();
  bm->胜利事件 = [this] { ++wins; };
  bm->ReadyBattle({201});
  EXPECT_TRUE(bm->_battleStatus);
  EXPECT_TRUE(bm->胜利事件);
  EXPECT_FLOAT_EQ(Card(201).icon->Owner().scale.x, 0.8f);
}

TEST_F(BattleLoopTest, AnEnemysAttackLeavesItsBuffOnceEvenOnAMiss) {
  auto source = std::make_unique<engine::ScriptedSource>();
  // Install() takes ownership, so this plain pointer is how the test goes on scripting draws; it
  // holds until another source is installed.
  auto* script = source.get();
  engine::Random::Install(std::move(source));
  Protagonist(500, 1);
  EnemyRow(201, 500, 9, "guai", {{4005, 100}});
  BuffRow(4005, A::CP, 1, -1, 3);
  bm->Input();
  Fight({201});
  EXPECT_EQ(Order(), (std::vector<std::string>{"怪201", "星云"}));
  bm->_now = 1;  // the enemy acts next
  script->Int(999);  // the hit draw (hit and dodge both 1): a miss
  script->Int(0);    // the buff draw
  Act();
  ASSERT_EQ(bm->_myselfCard->_Figure->buffGroup.size(), 1u);
  EXPECT_EQ(bm->_myselfCard->_Figure->buffGroup[0].BuffID, 4005);
  EXPECT_EQ(bm->_myselfCard->_Figure->buffGroup[0].Round, 3);
  // After the enemy's action the turn would pass to the protagonist, whose attack would use up the
  // draws meant for the enemy. Setting the index back to 1 makes it wrap to the enemy at 0 again.
  bm->_now = 1;
  script->Int(999).Int(500);
  Act();
  EXPECT_EQ(bm->_myselfCard->_Figure->buffGroup.size(), 1u);  // not given twice
  // Nothing left means that both attacks took a hit draw and a buff draw, so a miss does not skip
  // the second one.
  EXPECT_EQ(script->Remaining(), 0u);
}

TEST_F(BattleLoopTest, AnAttackBuffWithoutBuffRowIsSkippedWithAnError) {
  Lowest();
  Protagonist(500, 1);
  EnemyRow(201, 500, 9, "guai", {{4999, 100}});
  bm->Input();
  Fight({201});
  // Gives the turn to the enemy, which brings the attack buff; the lowest draw then picks the
  // entry whose id has no row.
  bm->_now = 1;
  Act();
  EXPECT_TRUE(bm->_myselfCard->_Figure->buffGroup.empty());
  EXPECT_TRUE(sink->Contains(engine::LogType::Error, "4999"));
}

}  // namespace
