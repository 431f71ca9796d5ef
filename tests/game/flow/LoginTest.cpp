// The login as the login button runs it, and the anti-addiction gate's answer: the whole scene on
// the virtual clock, with the platform's answers set on its stand-ins.
#include <gtest/gtest.h>

#include <string>

#include <fmt/format.h>
#include <vector>

#include "engine/Engine.h"
#include "engine/log/CaptureSink.h"
#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformError.h"
#include "engine/save/SaveStore.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/TextLabel.h"
#include "game/data/GlobalData.h"
#include "game/data/JsReader.h"
#include "game/data/JsonReader.h"
#include "game/events/EventManager.h"
#include "game/flow/GameManager.h"
#include "game/platform/AntiAddictionSys.h"
#include "game/platform/SDKManager.h"
#include "game/scene/GameScene.h"
#include "game/state/GameSave.h"
#include "game/ui/AntiAddictionOverLayer.h"
#include "game/ui/LoadDataWindow.h"
#include "game/ui/LoginWindow.h"
#include "tests/engine/platform/DevSettings.h"
#include "tests/engine/save/TempFolder.h"
#include "tests/game/flow/GameSceneTest.h"

namespace {

using engine::platform::AntiAddictionOutcomes;
using engine::platform::CallOutcome;
using engine::platform::OutcomeList;
using engine::platform::PlatformError;

// Each test starts at a login window that is ready for presses, with an empty log. The platform's
// answers are set before LoginTrigger, and For then lets the login and the check run to their end.
class LoginTest : public GameSceneTest {
 protected:
  void SetUp() override {
    // The player's data is shared by the whole process and the base fixture does not clear it, so
    // a login from an earlier test would remain.
    Data::GlobalData::PlayerInfo.reset();
    GameSceneTest::SetUp();
    For(6000);  // the start-up, to the login window taking presses
    ASSERT_TRUE(TakesPresses("Canvas/LoginWindow"));
    log->Clear();
  }
  engine::platform::Platform& Platform() { return e.GetPlatform(); }
  // Queues one answer per code, 100 apart and starting at 400: for 1100 and 500 the first comes at
  // 400 and the second at 500. Each message carries its code, so the log shows which answer
  // arrived.
  void Results(std::vector<int> codes) {
    AntiAddictionOutcomes::Results results;
    int at = 300;
    for (int code : codes) results.push_back({code, "信息" + std::to_string(code), at += 100});
    Platform().AntiAddiction().Outcomes().results = OutcomeList<AntiAddictionOutcomes::Results>(results);
  }
  // All three conditions count: a window can be visible yet not interactable, or let presses
  // through to what lies below.
  bool TakesPresses(const char* path) {
    const auto* g = e.GetScene().Find(path)->GetComponent<engine::CanvasGroup>();
    return e.GetScene().Find(path)->ActiveInHierarchy() && g->interactable && g->blocksRaycasts;
  }
  bool Active(const char* path) { return e.GetScene().Find(path)->ActiveSelf(); }
  std::vector<std::string> Lines() {
    std::vector<std::string> lines;
    for (const auto& line : log->Lines()) lines.push_back(line.message);
    return lines;
  }
  bool Logged(const std::string& text) {
    for (const auto& line : log->Lines())
      if (line.message.find(text) != std::string::npos) return true;
    return false;
  }

  // Another name for the base's sink, not a second one.
  std::shared_ptr<engine::CaptureSink>& log = sink;
};

TEST_F(LoginTest, AFirstLoginSignsInChecksThePlayerAndEntersTheStartMenu) {
  gm->LoginTrigger();
  EXPECT_TRUE(TakesPresses("Canvas/AntiAddictionOverLayer"));
  gm->LoginTrigger();  // a second call while the first runs starts nothing
  For(3000);
  std::vector<std::string> game;
  // The platform's own lines are left out, so the game's lines can be compared exactly. A second
  // login started by the repeated call would show up as extra lines.
  for (const auto& line : Lines())
    if (line.rfind("[Platform]", 0) != 0) game.push_back(line);
  EXPECT_EQ(game, (std::vector<std::string>{"开始检测登录状态", "检测结果:未登录", "开始登录", "登录成功:player(深渊旅人)",
                                            "Quillo 登录成功", "code: 500 error Message: "}));
  ASSERT_TRUE(Data::GlobalData::PlayerInfo);
  EXPECT_EQ(Data::GlobalData::PlayerInfo->openid.size(), 32u);
  EXPECT_TRUE(gm->Entered());
  EXPECT_FALSE(TakesPresses("Canvas/AntiAddictionOverLayer"));
  // The start menu takes over the presses from the login window; both are checked, since either
  // could be left open.
  EXPECT_TRUE(TakesPresses("Canvas/StartMenu"));
  EXPECT_FALSE(TakesPresses("Canvas/LoginWindow"));
  EXPECT_FALSE(gm->loadDataWindow->IsOpen());
  EXPECT_TRUE(Active("Canvas/LoginWindow/newBackground"));
  EXPECT_FALSE(Active("Canvas/LoginWindow/oldBackground"));
  EXPECT_FALSE(Active("Canvas/EntryCover"));

  // Nothing of the build's settings and no openid reaches the log.
  const auto& settings = Platform().Settings();
  for (const auto& line : Lines())
    for (const std::string& secret :
         {settings.clientID, settings.clientToken, settings.serverURL, Data::GlobalData::PlayerInfo->openid})
      EXPECT_EQ(line.find(secret), std::string::npos) << line;
}

TEST_F(LoginTest, ALoginThatDoesNotReachTheCheckLiftsTheCoverAndSaysSo) {
  struct Case {
    const char* name;
    // Steers the login: false leads to the sign-in, true goes straight to the profile, and no
    // value lets the outcome of current decide.
    std::optional<bool> signedIn;
    // An empty outcome is a success, so each case breaks a single call.
    CallOutcome current, login, profile;
    std::vector<std::string> lines;  // in order, among the others
  };
  const PlatformError broken(1234, "网络错误");
  // A cancelled sign-in has a code of its own, 80002, and a closing line, while other errors log
  // their code and message. Failures of the check and of the profile log the message alone.
  const std::vector<Case> cases{
      {"cancelled", false, {}, PlatformError::Cancelled(), {}, {"开始登录", "异常:80002 MES:用户取消登录", "登录失败"}},
      {"sign-in error", false, {}, broken, {}, {"开始登录", "异常:1234 MES:网络错误"}},
      {"check error", std::nullopt, broken, {}, {}, {"开始检测登录状态", "网络错误"}},
      {"profile error", true, {}, {}, broken, {"检测结果:已登录", "网络错误"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log->Clear();
    auto& o = Platform().SignIn().Outcomes();
    // All four outcomes are set in each case, because the platform is shared by the loop and would
    // otherwise keep the previous case's failure.
    o.signedIn = OutcomeList<std::optional<bool>>(c.signedIn);
    o.current = OutcomeList<CallOutcome>(c.current);
    o.login = OutcomeList<CallOutcome>(c.login);
    o.profile = OutcomeList<CallOutcome>(c.profile);
    gm->LoginTrigger();
    For(1000);
    // Looks for the expected lines in order and allows others between them: next moves on only
    // when a line contains the text it is waiting for, so a line logged too early does not count.
    std::size_t next = 0;
    for (const auto& line : Lines())
      if (next < c.lines.size() && line.find(c.lines[next]) != std::string::npos) ++next;
    EXPECT_EQ(next, c.lines.size()) << "missing: " << c.lines[std::min(next, c.lines.size() - 1)];
    EXPECT_FALSE(Logged("Quillo 登录成功"));
    // The anti-addiction check must not begin for a player who is not signed in.
    EXPECT_FALSE(Logged("anti-addiction: check"));
    // The toast is the same in each case, even where the log has no such line.
    EXPECT_EQ(e.GetScene().Find("Canvas/MsgDialog/msgText0")->GetComponent<engine::TextLabel>()->text, "登录失败");
    EXPECT_FALSE(TakesPresses("Canvas/AntiAddictionOverLayer"));
    // The login can be tried again only after the toast has gone, so this wait also prepares the
    // next case.
    For(3000);  // the toast goes: the button takes presses again
    EXPECT_TRUE(TakesPresses("Canvas/LoginWindow"));
    EXPECT_FALSE(gm->Entered());
  }
}

// One run of the gate: the codes it answers with, in order, and what the game must do in return.
struct GateCase {
  std::vector<int> codes;
  bool quits, enters;
  std::vector<std::string> kit;  // what the kit is told after the results
};

class LoginGate : public LoginTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(LoginGate, TheCodesEnterQuitOrLeaveThePlayerWaiting) {
  const GateCase& c = GetParam();
  // Set before the login starts, because the check reads its answers while the login runs.
  Results(c.codes);
  gm->LoginTrigger();
  For(2000);
  for (int code : c.codes) EXPECT_TRUE(Logged(fmt::format("code: {} error Message: 信息{}", code, code)));
  EXPECT_EQ(e.GetApp().QuitRequested(), c.quits);
  EXPECT_EQ(gm->Entered(), c.enters);
  std::vector<std::string> told;
  // Compares whole lines, so other anti-addiction lines, such as the one for the check, are not
  // collected.
  for (const auto& line : Lines())
    for (const char* what : {"enter", "exit", "leave"})
      if (line == std::string("[Platform] anti-addiction: ") + what) told.push_back(what);
  EXPECT_EQ(told, c.kit);
  // Only 500 lifts the cover; every other code leaves the player on the covered screen.
  EXPECT_EQ(TakesPresses("Canvas/AntiAddictionOverLayer"), !c.enters);
  EXPECT_EQ(TakesPresses("Canvas/StartMenu"), c.enters);
}

// 500 enters, and 1000 and 1050 quit after telling the kit to exit or to leave. 1001, 1030 and
// 9002 quit without telling it anything. 1100 does neither and keeps the player waiting, so a 500
// that follows it can still let the player in.
INSTANTIATE_TEST_SUITE_P(Codes, LoginGate,
                         ::testing::Values(GateCase{{500}, false, true, {"enter"}},
                                           GateCase{{1000}, true, false, {"exit"}},
                                           GateCase{{1050}, true, false, {"leave"}},
                                           GateCase{{1001}, true, false, {}}, GateCase{{1030}, true, false, {}},
                                           GateCase{{9002}, true, false, {}}, GateCase{{1100}, false, false, {}},
                                           GateCase{{1100, 500}, false, true, {"enter"}}));

TEST_F(LoginTest, ALater500ChangesNothingAndACoverNeverOpenedStaysShut) {
  // The cover is not open yet, so this close must leave it inactive and must not disturb the login
  // that follows.
  gm->aaol->Close();
  EXPECT_FALSE(Active("Canvas/AntiAddictionOverLayer"));

  gm->LoginTrigger();
  For(2000);
  ASSERT_TRUE(gm->Entered());
  log->Clear();
  // Delivers the answer straight to the handler, as a second 500 after the player is already in.
  Sys::AntiAddictionSys::OnResult(500, "");
  For(1000);
  EXPECT_TRUE(Logged("已进入游戏"));
  // The kit is told of the entry once; a repeated 500 only logs that the game was already entered.
  EXPECT_FALSE(Logged("[Platform] anti-addiction: enter"));
  EXPECT_FALSE(gm->loadDataWindow->IsOpen());
}

}  // namespace
