// Starting an expedition and its layers: the story host of each layer, its end callback, the
// stories that cannot start or stop, the captions, and opening and closing the screen.
#include <string>
#include <vector>

#include "engine/fsm/StateMachine.h"
#include "engine/widgets/Animator.h"
#include "engine/widgets/CanvasGroup.h"
#include "game/events/AudioEvents.h"
#include "game/events/TownEvents.h"
#include "game/flow/GameManager.h"
#include "game/scene/ExceptionWindowBuilder.h"
#include "game/state/GameSaveAbyss.h"
#include "game/ui/ExceptionWindow.h"
#include "game/ui/UIManager.h"
#include "tests/game/abyss/AbyssScreenFixture.h"

namespace {

// Keeps the broadcasts in order of arrival, so an exact comparison also shows that nothing else
// was sent.
struct Heard {
  std::vector<std::pair<bool, bool>> town;  // in town, in the abyss
  std::vector<int> music;
  void Town(const Event::Town::changeInTown& p) { town.emplace_back(p.Input, p.Abyss); }
  void Music(const Event::Audio::changeBGM& p) { music.push_back(p.BGM); }
};

// Drives the screen's layer changes directly. The stories are tiny templates written by SetUp, and
// a test calls a host's End() itself where a real story would reach its end.
class AbyssLayersTest : public AbyssScreenFixture {
 protected:
  void SetUp() override {
    AbyssScreenFixture::SetUp();
    EventManager::Register(&heard, &Heard::Town);
    EventManager::Register(&heard, &Heard::Music);
    // A single state without actions or transitions never ends by itself, so a layer changes only
    // when a test says so.
    for (int layer = 1; layer <= 9; ++layer) Story(layer, R"({"name": "A"})");
    // Layer 2 is left without a row on purpose: the captions test needs a layer whose name cannot
    // be found.
    Location(1, "幽光林地");
    Location(3, "回声洞窟");
    // Hidden at the start, so that finding the way home shown later proves that the code under
    // test showed it.
    abyss->bottomBtnLeft->Owner().SetActive(false);
    abyss->Owner().SetActive(true);  // the stories run while the screen shows
  }
  // Hosts are found by the layer number in their object name; the result is null when that layer
  // was never started.
  AbyssFsmManager* Host(int layer) const {
    auto* object = abyss->FsmList->FindChild("深渊剧情状态机 Level" + std::to_string(layer));
    return object ? object->GetComponent<AbyssFsmManager>() : nullptr;
  }
  // The error window, reached as the screen reaches it: through the window manager's controller.
  UI::ExceptionWindow& ErrorWindow() {
    // These managers only supply the links the screen follows: window manager, game manager, error
    // window. Call this before the Init that is expected to fail, or the error has no window to
    // reach.
    engine::GameObject& managers = e.GetScene().Root().AddChild("Managers");
    managers.SetActive(false);
    auto& ui = managers.AddComponent<UIManager>();
    auto& game = managers.AddComponent<GameManager>();
    ui.gameManager = &game;
    game.exWindow = &ExceptionWindowBuilder::Build(*abyss->Owner().Parent());
    abyss->uiManager = &ui;
    return *game.exWindow;
  }
  Heard heard;
};

TEST_F(AbyssLayersTest, ALayerRunsItsStoryOnAWiredHostAndItsEndStartsTheNextOnce) {
  abyss->PushNewMsg("上一层的消息");
  // A leftover status, message, parked event and button listeners stand for the layer before; Init
  // has to clear all of them.
  abyss->_backStatus = -5;
  int parked = 0, bound = 0;
  abyss->NextEvent = [&] { ++parked; };
  abyss->bottomBtnCenter->AddListener([&] { ++bound; });
  abyss->bottomBtnRight->AddListener([&] { ++bound; });

  abyss->Init(1);
  EXPECT_EQ(abyss->_backStatus, 1);
  EXPECT_EQ(abyss->_nowLayer, 1);
  EXPECT_EQ(abyss->msgList->ChildCount(), 0u);
  EXPECT_FALSE(abyss->NextEvent);
  abyss->bottomBtnCenter->Click();
  abyss->bottomBtnRight->Click();
  EXPECT_EQ(bound, 0);
  AbyssFsmManager* first = Host(1);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->abyssManager.Get(), abyss);
  EXPECT_EQ(first->battleManager.Get(), bm);
  auto* machine = first->Owner().GetComponent<engine::fsm::StateMachine>();
  ASSERT_TRUE(machine);
  // The machine enters its first state when a frame runs, so the state is read only after one.
  e.GetLoop().RunFrames(1);
  ASSERT_TRUE(machine->CurrentState());
  EXPECT_EQ(*machine->CurrentState(), "A");

  first->End();
  EXPECT_EQ(abyss->_nowLayer, 2);
  ASSERT_TRUE(Host(2));
  first->End();  // a stale layer's end starts nothing
  // The count stays at two: the first layer's host remains beside the second, and the repeated
  // End() added no third.
  EXPECT_EQ(abyss->FsmList->ChildCount(), 2u);
  abyss->_backStatus = -5;
  Host(2)->End();  // nor does an end after a way home was chosen
  EXPECT_EQ(abyss->FsmList->ChildCount(), 2u);
}

TEST_F(AbyssLayersTest, TheNinthLayersEndStartsNothingAndSaysSo) {
  abyss->Init(9);
  // There is no tenth layer, so the end must leave the layer number and the single host as they
  // are and log an error naming layer 9.
  Host(9)->End();
  EXPECT_EQ(abyss->_nowLayer, 9);
  EXPECT_EQ(abyss->FsmList->ChildCount(), 1u);
  EXPECT_TRUE(Logged(engine::LogType::Error, "第9层"));
}

TEST_F(AbyssLayersTest, AStoryThatCannotStartOrStopsIsAnErrorWithItsPathAndTheWayHomeShows) {
  UI::ExceptionWindow& errors = ErrorWindow();
  // The three cases fail at different points: the template is missing, an action is unknown, and a
  // story starts but never settles. In the last one both outcomes of the condition lead back to A,
  // so it loops whatever the comparison gives.
  const struct {
    const char* states;  // null: no template
    const char* what;
  } cases[] = {
      {nullptr, "Plot/Abyss/AbyssLevel3 无法开始"},
      {R"({"name": "A", "actions": [{"action": "Fsm.Abyss.不存在的动作"}]})", "Plot/Abyss/AbyssLevel4 无法开始"},
      // An event loop without end: the runtime stops the story on its first frame.
      {R"({"name": "A", "actions": [{"action": "Fsm.Universal.判断天数", "运算符": "大于等于", "数值": 0,
            "条件成立执行": "是", "条件不成立执行": "否"}],
           "transitions": [{"event": "是", "to": "A"}, {"event": "否", "to": "A"}]})",
       "Plot/Abyss/AbyssLevel5 已停止"},
  };
  // Counts 3, 4, 5 along with the cases, and must match the level numbers in the expected
  // messages.
  int layer = 3;
  for (const auto& c : cases) {
    // SetUp wrote a template for every layer, so the case without one has to delete its file.
    if (c.states)
      Story(layer, c.states);
    else
      std::filesystem::remove(dir / "Plot/Abyss/AbyssLevel3.json");
    // The case before has shown the button, so it is hidden again for each case to prove its own.
    abyss->bottomBtnLeft->Owner().SetActive(false);
    abyss->Init(layer++);
    // The looping story is stopped only once a frame runs; the check is made after one frame for
    // all three.
    e.GetLoop().RunFrames(1);
    EXPECT_TRUE(Logged(engine::LogType::Error, c.what)) << c.what;
    EXPECT_TRUE(abyss->bottomBtnLeft->Owner().ActiveSelf()) << c.what;
  }
  // The error on display may already have left the queue, so it is added when the window is not
  // idle. One showing and two waiting make 3.
  EXPECT_EQ(errors.Queued() + (errors.GetPhase() != UI::ExceptionWindow::Phase::Idle ? 1 : 0), 3u);
  e.GetLoop().RunFor(400);
  // Errors show in order of arrival, so the missing template's path is the one on display.
  EXPECT_NE(errors.text->text.find("Plot/Abyss/AbyssLevel3"), std::string::npos);
}

TEST_F(AbyssLayersTest, ANewExpeditionEmptiesTheLogHostsAndBagsButKeepsTheDeepestReached) {
  // The saved record is deeper than the layer 1 started below, so a reset or an overwrite would be
  // noticed.
  Data::GameSave::Abyss::Layer = 4;
  Data::GameSave::Abyss::Level = 420;
  abyss->Init(1);
  abyss->LastMsgCard();
  abyss->_abyssBackpackItem = {{3101, 2}};
  abyss->_abyssBackpackEquip.resize(1);
  abyss->_deadList = {101};
  abyss->goPowerGet = 30;
  abyss->_nowDeadID = 101;
  // Starts the new expedition. Everything filled in above belongs to the old one and has to be
  // gone afterwards.
  abyss->Window();
  EXPECT_EQ(abyss->msgList->ChildCount(), 0u);
  EXPECT_FALSE(abyss->_lastMsgCard);
  EXPECT_EQ(abyss->FsmList->ChildCount(), 0u);
  EXPECT_TRUE(abyss->_abyssBackpackItem.empty());
  EXPECT_TRUE(abyss->_abyssBackpackEquip.empty());
  EXPECT_TRUE(abyss->_deadList.empty());
  EXPECT_EQ(abyss->goPowerGet, 0);
  EXPECT_EQ(abyss->_nowDeadID, UI::Abyss::NoOne);
  EXPECT_TRUE(bm->_myselfCard);
  EXPECT_EQ(heard.music, std::vector<int>{2});
  // One broadcast says both things at once: out of the town and into the abyss.
  EXPECT_EQ(heard.town, (std::vector<std::pair<bool, bool>>{{false, true}}));
  EXPECT_EQ(Data::GameSave::Abyss::Layer, 4);
  EXPECT_EQ(Data::GameSave::Abyss::Level, 420);
}

TEST_F(AbyssLayersTest, CaptionsNameTheLayerAndItsDepth) {
  abyss->SetLevelText(3);
  abyss->SetDepthText(20);
  EXPECT_EQ(abyss->levelText->text, "第三层");
  EXPECT_EQ(abyss->levelName->text, "回声洞窟");
  EXPECT_EQ(abyss->depthText->text, "地下20米");
  EXPECT_EQ(abyss->_nowLayer, 3);
  EXPECT_EQ(abyss->_nowLevel, 20);
  // Without a row the ordinal caption still changes, but the name is emptied so that layer 3's
  // name does not stay beside it.
  abyss->SetLevelText(2);
  EXPECT_EQ(abyss->levelText->text, "第二层");
  EXPECT_EQ(abyss->levelName->text, "");
  EXPECT_TRUE(Logged(engine::LogType::Error, "第2层没有位置表的行"));
}

TEST_F(AbyssLayersTest, OpeningAndClosingTellTheTownAndCloseDropsTheNewestCard) {
  abyss->Open();
  EXPECT_TRUE(abyss->Owner().ActiveSelf());
  // Out is the animator state of the opened screen, the one in which it takes input.
  EXPECT_EQ(abyss->Owner().GetComponent<engine::Animator>()->CurrentState(), "Out");
  EXPECT_TRUE(abyss->Owner().GetComponent<engine::CanvasGroup>()->blocksRaycasts);
  abyss->PushNewMsg("旧消息");
  abyss->LastMsgCard();
  abyss->Close();
  EXPECT_FALSE(abyss->Owner().ActiveSelf());
  EXPECT_FALSE(abyss->Owner().GetComponent<engine::CanvasGroup>()->blocksRaycasts);
  // Two cards were in the log; closing removed the dialogue card and kept the plain message.
  EXPECT_EQ(abyss->msgList->ChildCount(), 1u);
  EXPECT_FALSE(abyss->_lastMsgCard);
  EXPECT_EQ(heard.town, (std::vector<std::pair<bool, bool>>{{false, true}, {true, false}}));
}

}  // namespace
