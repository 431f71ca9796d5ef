// What the screen offers beyond the game's own calls: battle lines as info cards, the layout pass.
#include <string>

#include "tests/game/abyss/AbyssScreenFixture.h"

namespace {

using AbyssUncalledTest = AbyssScreenFixture;

// The two events differ in the Dead flag alone. Outside debug mode the plain attack adds no card,
// so the killing blow is card 0; debug mode then adds cards 1 and 2, with OutMsg appended after
// the debug heading.
TEST_F(AbyssUncalledTest, BattleEventsBecomeInfoCardsForKillingBlowsAndInDebugModeForEveryAttack) {
  EnemyRow(201, 10, 1);
  Battle::BattleManager::BattleEvent blow;
  blow.Attacker = 101;
  blow.Attackered = 201;
  blow.Dead = true;
  blow.OutMsg = "伤害 9";
  Battle::BattleManager::BattleEvent attack = blow;
  attack.Dead = false;

  abyss->BattleBind(attack);
  EXPECT_EQ(abyss->msgList->ChildCount(), 0u);
  abyss->BattleBind(blow);
  EXPECT_EQ(TextAt(0), "漓梦对怪201造成了致命一击!怪201已经阵亡了!");

  abyss->BattleDebugMode = true;
  abyss->BattleBind(blow);
  abyss->BattleBind(attack);
  EXPECT_EQ(TextAt(1), "漓梦对怪201造成了致命一击!怪201已经阵亡了!调试信息:\n伤害 9");
  EXPECT_EQ(TextAt(2), "调试信息: 101对201的进攻\n伤害 9");
}

TEST_F(AbyssUncalledTest, TheLayoutPassRunsAtTheEndOfAFrameOnlyAfterACardWasAdded) {
  abyss->Owner().SetActive(true);
  // The message rectangle is wired by hand here, because the fixture's SetUp does not assign it.
  // PushNewInfo raises the run flag and one frame clears it again.
  abyss->msgRect = abyss->msgList->Parent();
  abyss->Ref();
  abyss->PushNewInfo("一行", false);
  EXPECT_TRUE(abyss->run);
  e.GetLoop().RunFrames(1);
  EXPECT_FALSE(abyss->run);
}

TEST_F(AbyssUncalledTest, TheOldLayerStartSetsLayerAndDepthAndEmptiesTheLog) {
  abyss->PushNewMsg("旧");
  // -3 is the status Transmit leaves behind, so the check for 1 shows that this start also reopens
  // a finished expedition.
  abyss->_backStatus = -3;
  abyss->Init(5, 520);
  EXPECT_EQ(abyss->_nowLayer, 5);
  EXPECT_EQ(abyss->_nowLevel, 520);
  EXPECT_EQ(abyss->_backStatus, 1);
  EXPECT_EQ(abyss->msgList->ChildCount(), 0u);
  EXPECT_EQ(abyss->FsmList->ChildCount(), 0u);  // no story starts
}

}  // namespace
