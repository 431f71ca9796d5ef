/*
 * Runs the game's start-up frame by frame and checks what becomes visible: the loading window's
 * captions and bar, the hand-over to the login window, and the error window when something is
 * missing or malformed. Many tests run the loop for 6000 ms, by which time the sequence has
 * finished or stopped, and then inspect windows, log sink and saved state. Failures are provoked
 * by clearing references before or during the sequence, or by giving the fixture another tables
 * folder. Tests that need a save write it to the store before the first frame, because the
 * start-up is what loads it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "tests/engine/platform/DevSettings.h"
#include "engine/Engine.h"
#include "engine/save/SaveStore.h"
#include "engine/log/CaptureSink.h"
#include "engine/log/Log.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TextLabel.h"
#include "game/abyss/Abyss.h"
#include "game/abyss/TownAbyss.h"
#include "game/data/JsReader.h"
#include "game/data/JsonReader.h"
#include "game/events/AbyssEvents.h"
#include "game/events/EventManager.h"
#include "game/flow/GameManager.h"
#include "game/scene/GameScene.h"
#include "game/ui/ExceptionHandler.h"
#include "game/ui/ExceptionWindow.h"
#include "game/ui/LoadingWindow.h"
#include "game/ui/LoginWindow.h"
#include "game/ui/UIManager.h"
#include "game/state/GameSave.h"
#include "game/state/GameSavePlayer.h"
#include "tests/engine/save/TempFolder.h"
#include "tests/game/flow/GameSceneTest.h"

namespace {

// Inherits the base constructors so that a derived fixture can pass its own tables folder, as
// BadContentStartUp does.
class StartUpTest : public GameSceneTest {
 protected:
  using GameSceneTest::GameSceneTest;
};

// Records each caption change while the sequence runs, then compares the order, the percentages
// and the time between the last captions.
TEST_F(StartUpTest, CaptionsPercentagesAndWaitsInOrderThenTheLoginWindowOpens) {
  // One caption with the bar's target and the loop time of the frame in which it was first seen.
  struct Step {
    std::string caption;
    int percent;
    double atMs;
  };
  std::vector<Step> seen;
  const double frame = 1000.0 / 240;
  // The login window becoming interactable ends the loop. The limit of 2000 frames is about 8.3 s
  // at 240 frames per second, so a start-up that gets stuck fails the checks below instead of
  // hanging the test.
  for (int i = 0; i < 2000 && !gm->loginWindw->Owner().GetComponent<engine::CanvasGroup>()->interactable; ++i) {
    e.GetLoop().RunFrames(1);
    // Frames that repeat the last caption add nothing, so a step that lasts many frames gives one
    // entry. The added 0.5 rounds the percentage, because the cast truncates and fractions such as
    // 0.7 have no exact binary form.
    if (seen.empty() || seen.back().caption != Caption())
      seen.push_back({Caption(), static_cast<int>(gm->loadingWindow->targetPer * 100 + 0.5f), e.GetLoop().Time() * 1000});
  }
  // The wait tolerances below are built on a frame of 1000 / 240 ms, so they hold only at this
  // rate.
  EXPECT_EQ(e.GetLoop().TargetFrameRate(), 240);
  std::vector<std::pair<std::string, int>> steps;
  for (const auto& s : seen) steps.emplace_back(s.caption, s.percent);
  EXPECT_EQ(steps, (std::vector<std::pair<std::string, int>>{{"初始化旧版游戏数据... (1/4)", 5},
                                                              {"初始化旧版游戏数据... (2/4)", 10},
                                                              {"初始化旧版游戏数据... (3/4)", 15},
                                                              {"初始化旧版游戏数据... (4/4)", 20},
                                                              {"初始化新版游戏数据... (1/6)", 20},
                                                              {"初始化新版游戏数据... (2/6)", 30},
                                                              {"初始化新版游戏数据... (3/6)", 40},
                                                              {"初始化新版游戏数据... (4/6)", 50},
                                                              {"初始化新版游戏数据... (5/6)", 60},
                                                              {"初始化新版游戏数据... (6/6)", 70},
                                                              {"初始化存档...", 75},
                                                              {"初始化界面...", 85},
                                                              {"最后的处理...", 95},
                                                              {"就绪!", 100}}));
  // The lines below index up to seen[13], so a wrong count has to stop the test here.
  ASSERT_EQ(seen.size(), 14u);
  // The sequence's own waits: 200, 130, 110 + 120 and 450 ms (each rounded up to whole frames).
  EXPECT_NEAR(seen[11].atMs - seen[10].atMs, 200, frame);
  EXPECT_NEAR(seen[12].atMs - seen[11].atMs, 130, frame);
  // Two separate waits add up to 230 ms, and each can overrun by up to one frame, hence the
  // doubled tolerance.
  EXPECT_NEAR(seen[13].atMs - seen[12].atMs, 230, 2 * frame);
  // The loop above ended in the frame in which the login window became interactable, so the
  // current time marks the end of the last wait.
  EXPECT_NEAR(e.GetLoop().Time() * 1000 - seen[13].atMs, 450, frame);

  // The loading window has stopped taking input and fades out; the login window fades in.
  EXPECT_FALSE(Group("Canvas/LoadingWindow").blocksRaycasts);
  EXPECT_TRUE(Group("Canvas/LoginWindow").blocksRaycasts);
  // Gives both fades time to finish before the alphas are compared with their end values.
  e.GetLoop().RunFor(500);
  EXPECT_FLOAT_EQ(Group("Canvas/LoadingWindow").alpha, 0);
  EXPECT_FLOAT_EQ(Group("Canvas/LoginWindow").alpha, 1);
  // The ease stops just short of its target, so the bar rests at 0.9999375 and not at 1.
  EXPECT_NEAR(Bar(), 0.95 + 0.05 * 0.99875, 1e-5);  // 99.875 % of the way from 95 % to 100 %
  // The fixture folder has no tables: each is reported missing and the start-up goes on.
  EXPECT_TRUE(sink->Contains(engine::LogType::Error, "表不存在!"));
  EXPECT_FALSE(sink->Contains(engine::LogType::Exception, ""));
}

TEST_F(StartUpTest, BuildsTheLayerPickerAndBindsTheExpeditionsLootToItsBag) {
  e.GetLoop().RunFor(6000);
  EXPECT_EQ(gm->townAbyss->abyssLevelContent->ChildCount(), 9u);
  UI::Abyss& screen = *gm->_uiManager->abyssManager;
  // The fixture folder has no tables, so the row for ID 7 is added by hand before the loot refers
  // to it.
  Data::ItemData::ItemTable stone;
  stone.Name = "荧石";
  stone.Quality = 1;
  Sys::JsReader::ItemTables.Set(7, stone);
  Event::Abyss::ItemGroup loot;
  // The same ID twice must become one bag entry with quantity 2, not two entries.
  loot.Item = {7, 7};
  EventManager::Broadcast(loot);
  ASSERT_EQ(screen._abyssBackpackItem.size(), 1u);
  EXPECT_EQ(screen._abyssBackpackItem[0].ID, 7);
  EXPECT_EQ(screen._abyssBackpackItem[0].Quantity, 2);
}

TEST_F(StartUpTest, TheBarEasesEachStepOverFourteenFrames) {
  auto& lw = *gm->loadingWindow;
  e.GetLoop().RunFor(6000);  // the start-up is over: the bar's target is 100 %
  // No frame runs between the two calls, so this one changes the target to 0.75 while the bar
  // still stands near 1.
  lw.SetPer("x", 75);
  lw.SetPer("a", 40);  // before the bar moved: eases from 0.75 (the old target), not from where it stands
  std::vector<float> values;
  // Fourteen frames cover the ease and two more show that the bar then rests.
  for (int i = 0; i < 16; ++i) {
    e.GetLoop().RunFrame(0.001);  // short frames: the sequence's waits do not come due
    values.push_back(Bar());
  }
  EXPECT_FLOAT_EQ(values[0], 0.75f);  // first eased frame starts at the old target
  for (int i = 1; i < 14; ++i) EXPECT_LT(values[i], values[i - 1]);
  // The last eased frame gives 0.75 - 0.35 * 0.99875 = 0.4004375, slightly above the target of
  // 0.40.
  EXPECT_NEAR(values[13], 0.75f + (0.40f - 0.75f) * 0.99875f, 1e-4);
  EXPECT_FLOAT_EQ(values[14], values[13]);  // idle after 14 frames
  EXPECT_FLOAT_EQ(values[15], values[13]);

  lw.SetPer("b", 40);  // same percentage: the bar does not move, the caption changes
  e.GetLoop().RunFrame(0.001);
  // Easing from the old target 0.40 to the same 0.40 gives exactly 0.40, so the small remainder of
  // the previous ease is gone after this frame.
  EXPECT_FLOAT_EQ(Bar(), 0.40f);
  EXPECT_EQ(Caption(), "b");
}

TEST_F(StartUpTest, RefUICalledThreeTimesInAFrameRefreshesOnceAtItsEnd) {
  e.GetLoop().RunFor(6000);
  // Other work may already be waiting in the scheduler, so the check below compares with this
  // count and not with zero.
  const auto waiting = e.GetLoop().GetScheduler().PendingCount();
  gm->RefUI();
  gm->RefUI();
  gm->RefUI();
  // _uiUpdate marks a refresh as already requested; while it is set, further calls schedule
  // nothing more.
  EXPECT_TRUE(gm->_uiUpdate);
  EXPECT_EQ(e.GetLoop().GetScheduler().PendingCount(), waiting + 1);  // one refresh waits for the frame's end
  e.GetLoop().RunFrames(1);
  EXPECT_FALSE(gm->_uiUpdate);
  // The frame's end cleared the flag, so a new request is accepted again. If the flag stayed set,
  // the interface would stop refreshing after the first time.
  gm->RefUI();
  EXPECT_TRUE(gm->_uiUpdate);
}

// The end event of the loading window is what leads to the login window. Here the login window is
// closed by hand and the event is sent again, which must not bring it back.
TEST_F(StartUpTest, ASecondEndAnimAfterStartUpOpensNothing) {
  e.GetLoop().RunFor(6000);
  auto& login = gm->loginWindw->Owner();
  gm->loginWindw->Close();
  e.GetLoop().RunFor(500);
  EventManager::Broadcast(UI::LoadingWindow::EndAnim{});
  EXPECT_FALSE(login.GetComponent<engine::CanvasGroup>()->blocksRaycasts);
}

TEST_F(StartUpTest, ClosingTheLoadingWindowWhileInactiveDoesNothing) {
  auto& window = gm->loadingWindow->Owner();
  window.SetActive(false);
  gm->loadingWindow->Close();
  EXPECT_FALSE(window.ActiveSelf());
  // No frame has run, so the loading window still takes input from its initial state. Close leaves
  // that as it is when the window is inactive.
  EXPECT_TRUE(window.GetComponent<engine::CanvasGroup>()->blocksRaycasts);
}

TEST_F(StartUpTest, AStartUpErrorReachesTheErrorWindowAndTheLoginNeverOpens) {
  gm->loadingWindow = nullptr;  // a scene reference missing: the sequence stops at its first step
  e.GetLoop().RunFor(1000);
  auto* text = gm->exWindow->Owner().Find("text")->GetComponent<engine::TextLabel>();
  // The expected text is built with Report itself, because it carries the local date and time
  // besides the message.
  EXPECT_EQ(text->text, Utils::ExceptionHandler::Report(engine::LogType::Exception, "[GM] 加载界面组件未绑定!"));
  EXPECT_TRUE(sink->Contains(engine::LogType::Exception, "[GM] 加载界面组件未绑定!"));
  EXPECT_FALSE(Group("Canvas/LoginWindow").blocksRaycasts);
}

// A scene reference missing where the start-up uses it, taken away when the loading window shows
// `removeAt` (empty: before the first frame).
struct Missing {
  // The part of the error message between "[GM] " and "组件未绑定!", not the name of a member.
  const char* name;
  const char* removeAt;
  // Receives the manager as an argument, since the parameters are built before any fixture exists.
  std::function<void(GameManager&)> remove;
};

class MissingReference : public StartUpTest, public ::testing::WithParamInterface<Missing> {};

// Each case takes away one reference at a chosen moment and expects the same three results: the
// exception in the log, its report in the error window, and a login window that stays shut.
TEST_P(MissingReference, EndsTheStartUpWithItsNameInTheLogAndTheErrorWindow) {
  const Missing& missing = GetParam();
  const std::string message = std::string("[GM] ") + missing.name + "组件未绑定!";
  UI::ExceptionWindow* window = gm->exWindow.Get();
  // An empty removeAt makes the middle condition false at once, so no frame runs. Otherwise the
  // loop advances until the wanted caption shows, or gives up after 2000 frames.
  for (int i = 0; i < 2000 && *missing.removeAt && Caption() != missing.removeAt; ++i) e.GetLoop().RunFrames(1);
  // Tells a reached caption from an exhausted frame limit; without it the reference could be
  // removed at the wrong moment unnoticed. In the empty case no caption may be shown yet.
  ASSERT_EQ(Caption(), *missing.removeAt ? missing.removeAt : "");
  missing.remove(*gm);
  e.GetLoop().RunFor(6000);
  EXPECT_TRUE(sink->Contains(engine::LogType::Exception, message)) << message;
  EXPECT_EQ(window->Owner().Find("text")->GetComponent<engine::TextLabel>()->text,
            Utils::ExceptionHandler::Report(engine::LogType::Exception, message));
  EXPECT_FALSE(Group("Canvas/LoginWindow").blocksRaycasts);
}

// The loading window appears twice, lost during the old tables and again at the save step, because
// a reference present at the start can still vanish later. The settings and abyss windows are
// cleared on the UIManager component, the others on the manager itself. Cases are named by index,
// since GoogleTest allows only ASCII letters, digits and underscores in names.
INSTANTIATE_TEST_SUITE_P(
    StartUp, MissingReference,
    ::testing::Values(Missing{"加载界面", "初始化旧版游戏数据... (2/4)", [](GameManager& gm) { gm.loadingWindow = nullptr; }},
                      Missing{"加载界面", "初始化存档...", [](GameManager& gm) { gm.loadingWindow = nullptr; }},
                      Missing{"音频", "", [](GameManager& gm) { gm.audioManager = nullptr; }},
                      Missing{"设置界面", "", [](GameManager& gm) { gm.Owner().GetComponent<UIManager>()->settingWindow = nullptr; }},
                      Missing{"登录界面", "", [](GameManager& gm) { gm.loginWindw = nullptr; }},
                      Missing{"深渊选层界面", "", [](GameManager& gm) { gm.townAbyss = nullptr; }},
                      Missing{"深渊界面", "", [](GameManager& gm) { gm.Owner().GetComponent<UIManager>()->abyssManager = nullptr; }}),
    [](const ::testing::TestParamInfo<Missing>& param) { return "case" + std::to_string(param.index); });

// With both windows gone there is nowhere to show the error, so the log has to hold the first
// error as well as the one about the missing error window.
TEST_F(StartUpTest, WithoutTheErrorWindowTheErrorStillGoesToTheLog) {
  gm->exWindow = nullptr;
  gm->loadingWindow = nullptr;
  e.GetLoop().RunFor(1000);
  EXPECT_TRUE(sink->Contains(engine::LogType::Exception, "[GM] 加载界面组件未绑定!"));
  EXPECT_TRUE(sink->Contains(engine::LogType::Exception, "[GM] 异常界面组件未绑定!"));
  EXPECT_FALSE(Group("Canvas/LoginWindow").blocksRaycasts);
}

// A start-up over tables with a key given twice.
class BadContentStartUp : public StartUpTest {
 protected:
  // The path is passed on through the inherited constructor, so these tables are in place before
  // the start-up reads them.
  BadContentStartUp() : StartUpTest(std::string(TEST_FIXTURES_DIR) + "/tables/duplicate") {}
};

TEST_F(BadContentStartUp, StopsWithTheErrorWindowOverTheLoadingScreen) {
  e.GetLoop().RunFor(6000);
  // The message locates the bad cell by table, row, key and column, so that whoever edits the
  // table can find it without a debugger.
  const std::string error =
      "JsonL2/goods/equip, row 3 (Key 1001), column \"Key\", cell \"1001\": the key is already in the table";
  EXPECT_EQ(gm->exWindow->Owner().Find("text")->GetComponent<engine::TextLabel>()->text,
            Utils::ExceptionHandler::Report(engine::LogType::Exception, error));
  EXPECT_EQ(gm->exWindow->GetPhase(), UI::ExceptionWindow::Phase::Shown);
  EXPECT_TRUE(gm->loadingWindow->Owner().ActiveSelf());
  // The loading window neither closes nor fades, because the sequence stopped before its end.
  EXPECT_FLOAT_EQ(Group("Canvas/LoadingWindow").alpha, 1);
  EXPECT_FALSE(Group("Canvas/LoginWindow").blocksRaycasts);
}

TEST_F(StartUpTest, ASavedItemWithoutItsTableRowIsLoggedAndTheStartUpGoesOn) {
  // A save from an earlier version holds a loot item the tables no longer have.
  store.Save("Player.ItemList", nlohmann::json::array({{{"ID", 99}, {"Quantity", 2}}}));
  e.GetLoop().RunFor(6000);
  EXPECT_TRUE(sink->Contains(engine::LogType::Error, "Player.ItemList 中的 ID 99"));
  EXPECT_TRUE(Group("Canvas/LoginWindow").blocksRaycasts);  // the login window opened
  // The next line reads entry 0, so an empty list must end the test here.
  ASSERT_EQ(Data::GameSave::Player::ItemList.size(), 1u);  // the entry stays in the state
  EXPECT_EQ(Data::GameSave::Player::ItemList[0]->ID, 99);
}

TEST_F(StartUpTest, ThePointWindowShowsTheSavedPointsAndReturnPower) {
  store.Save("Player.AttrValue", nlohmann::json{{"PH", 4}, {"CP", 0}, {"AGI", 0}, {"CH", 0}, {"PR", 0}, {"FC", 100}});
  store.Save("Player.GoPower", 321);
  e.GetLoop().RunFor(6000);
  // Reads a label under the point window by its object name.
  auto text = [this](const char* label) {
    return e.GetScene().Find(std::string("Canvas/AddPointManager/") + label)->GetComponent<engine::TextLabel>()->text;
  };
  EXPECT_EQ(text("playerPoint"), "321");
  EXPECT_EQ(text("levelText"), "体质 4 <color=#24ff00></color>");
  EXPECT_EQ(text("goldlText"), "138");  // the fifth point
  EXPECT_EQ(text("level6Text"), "幸运 100 <color=#24ff00></color>");
  // The sixth attribute is saved as 100 and its price label reads 0, whereas the first, at 4, asks
  // 138 for its next point.
  EXPECT_EQ(text("gold6Text"), "0");
}

TEST_F(StartUpTest, AdErrorTextHasTimeVersionTypeAndMessageLines) {
  // Each line ends in \r\n, the last one included, and the first line holds both time and version.
  EXPECT_EQ(Utils::ExceptionHandler::Report(engine::LogType::Exception, "广告初始化失败"),
            "发生时间:" + engine::App::Current().LocalDateTimeText() +
                "  游戏版本:9.9.9\r\n错误类型:Exception\r\n异常信息:广告初始化失败\r\n");
}

}  // namespace
