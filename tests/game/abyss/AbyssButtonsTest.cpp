// The bottom buttons, the continue and next-level buttons, the battle speed and the bus handlers.
#include <string>
#include <vector>

#include "game/data/JsonReader.h"
#include "game/state/GameSaveAbyss.h"
#include "tests/game/abyss/AbyssScreenFixture.h"

namespace {

using AbyssButtonsTest = AbyssScreenFixture;

TEST_F(AbyssButtonsTest, BottomButtonModesShowTheirButtonsAndOthersOnlyTheCentreOne) {
  const struct {
    int mode;
    bool left, centre, right;
  } cases[] = {{0, true, true, true}, {1, true, false, true}, {2, false, true, true}, {7, false, true, false}};
  for (const auto& c : cases) {
    // Mode 7 switches on the centre button and leaves the others, so the right button from mode 2
    // would still show if the row were not closed first.
    abyss->SetBottomBtnClose();
    abyss->SetBottomBtn(c.mode);
    EXPECT_EQ(abyss->bottomBtnLeft->Owner().ActiveSelf(), c.left) << c.mode;
    EXPECT_EQ(abyss->bottomBtnCenter->Owner().ActiveSelf(), c.centre) << c.mode;
    EXPECT_EQ(abyss->bottomBtnRight->Owner().ActiveSelf(), c.right) << c.mode;
  }
  abyss->SetBottomBtn(0);
  abyss->SetBottomBtn(7);  // leaves the others as they were
  EXPECT_TRUE(abyss->bottomBtnLeft->Owner().ActiveSelf());
  EXPECT_TRUE(abyss->bottomBtnRight->Owner().ActiveSelf());
}

// Starts in layer 3 at depth 320 with 50 Cv. Each of the nine layers has a drain of 5 and two
// levels, for layer 3 these are 320 and 340, so the first step is from a middle level and one from
// 340 is from the last.
class NextLevelTest : public AbyssScreenFixture {
 protected:
  void SetUp() override {
    AbyssScreenFixture::SetUp();
    Protagonist(100, 1, 50);
    bm->Input();
    for (int layer = 1; layer <= 9; ++layer) {
      Sys::JsReader::CvDel.Set(layer, 5);
      Data::JsonReader::AbyssLevelGroup.Set(layer, {layer * 100 + 20, layer * 100 + 40});
      Story(layer, R"({"name": "A"})");
    }
    abyss->Init(3);
    abyss->SetDepthText(320);
  }
  int Cv() { return Card(100).GetCv(); }
  // Names of the story hosts in list order; a newly started layer adds its host at the end and the
  // earlier ones stay.
  std::vector<std::string> Hosts() const {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < abyss->FsmList->ChildCount(); ++i) names.push_back(abyss->FsmList->Child(i)->Name());
    return names;
  }
};

TEST_F(NextLevelTest, AParkedContinueRunsAloneAndMayParkTheNext) {
  int first = 0, second = 0;
  abyss->NextEvent = [&] {
    ++first;
    // Parks the next event while the first one is running. The slot has to be emptied before the
    // call, as emptying it afterwards would drop this one.
    abyss->NextEvent = [&] { ++second; };
  };
  abyss->NextLevel();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(Cv(), 50);  // no curse step
  ASSERT_TRUE(abyss->NextEvent);
  abyss->ContinueExplore();
  EXPECT_EQ(second, 1);
  EXPECT_FALSE(abyss->NextEvent);
  abyss->ContinueExplore();  // nothing parked: nothing happens
  EXPECT_EQ(Cv(), 50);
}

TEST_F(NextLevelTest, AMiddleLevelOnlyDrainsAndTheLastStartsTheNextLayer) {
  // 320 is followed by 340 in the layer's list, so the layer stays and the drain takes 50 to 45.
  abyss->NextLevel();
  EXPECT_EQ(Cv(), 45);
  EXPECT_EQ(abyss->_nowLayer, 3);
  EXPECT_EQ(Hosts(), std::vector<std::string>{"深渊剧情状态机 Level3"});

  abyss->SetDepthText(340);
  abyss->NextLevel();
  EXPECT_EQ(Cv(), 40);
  EXPECT_EQ(abyss->_nowLayer, 4);
  EXPECT_EQ(Hosts(), (std::vector<std::string>{"深渊剧情状态机 Level3", "深渊剧情状态机 Level4"}));
  // The save pairs the layer just entered with the depth of the level just left.
  EXPECT_EQ(Data::GameSave::Abyss::Layer, 4);
  EXPECT_EQ(Data::GameSave::Abyss::Level, 340);
}

TEST_F(NextLevelTest, TheSavedDeepestOnlyRisesAndALevelOffTheListCountsAsTheLast) {
  Data::GameSave::Abyss::Layer = 6;
  Data::GameSave::Abyss::Level = 900;
  // With an empty list 320 cannot be found, and the step goes on to layer 4. That is below the
  // saved 6, so neither saved value moves.
  Data::JsonReader::AbyssLevelGroup.Set(3, {});
  abyss->NextLevel();
  EXPECT_EQ(abyss->_nowLayer, 4);
  EXPECT_EQ(Data::GameSave::Abyss::Layer, 6);
  EXPECT_EQ(Data::GameSave::Abyss::Level, 900);
}

TEST_F(NextLevelTest, NothingStartsAboveTheNinthLayerNorAfterAWayHomeNorDuringAFight) {
  abyss->Init(9);
  // The last level of layer 9, where a step would otherwise lead on to a tenth layer.
  abyss->SetDepthText(940);
  abyss->NextLevel();
  EXPECT_EQ(abyss->_nowLayer, 9);
  EXPECT_EQ(Hosts().back(), "深渊剧情状态机 Level9");
  EXPECT_EQ(Data::GameSave::Abyss::Layer, 9);

  abyss->Init(3);
  abyss->SetDepthText(340);
  // The status that going home from the dying prompt sets. At 340, the last level, the step would
  // otherwise enter layer 4.
  abyss->_backStatus = -5;
  abyss->NextLevel();
  EXPECT_EQ(abyss->_nowLayer, 3);

  // Set back so that the fight is the one thing left to stop the step.
  abyss->_backStatus = 1;
  EnemyRow(201, 10, 1);
  Fight({201});
  // Read after the fight has started, so the check covers the step alone: no drain and no new
  // layer.
  const int cv = Cv();
  abyss->NextLevel();
  EXPECT_EQ(Cv(), cv);
  EXPECT_EQ(abyss->_nowLayer, 3);
}

TEST_F(AbyssButtonsTest, TheSpeedMarkShowsWhileFightsRunFast) {
  abyss->ChangeBattleSpeed();
  EXPECT_TRUE(bm->_fastBattleSpeed);
  EXPECT_TRUE(abyss->battleSpeedUp->ActiveSelf());
  abyss->ChangeBattleSpeed();
  EXPECT_FALSE(abyss->battleSpeedUp->ActiveSelf());
}

TEST_F(AbyssButtonsTest, TheBusBringsLootAndRoleDeathsUntilTheScreenIsGone) {
  Item(3101, "荧光苔");
  // Subscribes the screen to the bus; the loot below reaches the bag through Broadcast, not by a
  // direct call.
  abyss->BindEvent();
  Event::Abyss::ItemGroup loot;
  loot.Item = {3101};
  EventManager::Broadcast(loot);
  EXPECT_EQ(abyss->_abyssBackpackItem.size(), 1u);
  for (int id : {101, 101, 250}) {
    Battle::BattleManager::NoBattleDeadEvent dead;
    dead.ID = id;
    EventManager::Broadcast(dead);
  }
  EXPECT_EQ(abyss->_deadList, std::vector<int>{101});  // once, and only a role-table figure

  // The screen's handlers must go with it, or the next broadcast would call into a destroyed
  // object. There is no check after it: returning normally is the result. The abyss pointer must
  // not be used from here on.
  engine::GameObject::Destroy(&abyss->Owner());
  EventManager::Broadcast(loot);  // nobody left to receive it
}

}  // namespace
