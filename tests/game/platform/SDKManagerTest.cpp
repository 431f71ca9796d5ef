// The platform component as the login and the leaderboard window use it: who is signed in, the
// interactive sign-in and its failures, and the achievement points on the cloud leaderboard.
#include "game/platform/SDKManager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/log/CaptureSink.h"
#include "engine/log/Log.h"
#include "engine/platform/PlatformError.h"
#include "tests/engine/platform/DevSettings.h"
#include "tests/engine/save/TempFolder.h"
#include "tests/engine/tasks/AwaitTask.h"

namespace {

using engine::platform::CallOutcome;
using engine::platform::OutcomeList;
using engine::platform::PlatformError;
using engine::platform::PlatformUser;

// The fixture runs one engine by hand and puts the component on a child named GameManager. A test
// scripts the platform's answers through SignIn(), runs a task to its end with Await, then
// compares the result and the log lines from Messages(). Calls that return no task, such as
// PushRankPoint, need the loop to be run before their effect can be read.
class SDKManagerTest : public ::testing::Test {
 protected:
  // Members are built in declaration order, so openidFails and folder exist before e. That order
  // matters: Options reads the folder's path at once, and the engine keeps a callback into this
  // fixture that reads openidFails.
  SDKManagerTest() : e(Options(folder, [this] { return MakeOpenid(); })) {}
  void SetUp() override {
    engine::Log::AddSink(log);
    // At 1000 frames a second a frame aims at one millisecond, so tasks that wait for a frame move
    // on quickly.
    e.GetLoop().SetTargetFrameRate(1000);
    sdk = &e.GetScene().Root().AddChild("GameManager").AddComponent<SDKManager>();
    sdk->InitSDK();
  }
  void TearDown() override { engine::Log::RemoveSink(log); }

  static engine::Engine::Options Options(TempFolder& folder, std::function<std::string()> openid) {
    engine::Engine::Options o;
    o.platform.saveFolder = folder.Path();
    o.platform.settingsFile = DevPlatformSettings();
    o.platform.makeOpenid = std::move(openid);
    return o;
  }
  std::string MakeOpenid() {
    // The throw is a plain std::runtime_error and not a PlatformError, so it reaches the path
    // Login has for errors without a platform code.
    if (openidFails) throw std::runtime_error("no randomness");
    return "0123456789abcdef0123456789abcdef";
  }
  template <class T>
  T Await(engine::Task<T> task) {
    return AwaitTask(e.GetLoop(), std::move(task));
  }
  engine::platform::SignInOutcomes& SignIn() { return engine::platform::Platform::Current().SignIn().Outcomes(); }
  // Take hands over the captured lines and leaves the log empty, so each call returns only what
  // was written since the last one. The search with rfind at position 0 tests for a prefix: a line
  // that holds "[Platform]" further on is kept.
  std::vector<std::string> Messages() {
    std::vector<std::string> lines;
    for (const auto& line : log->Take())
      if (line.message.rfind("[Platform]", 0) != 0) lines.push_back(line.message);
    return lines;
  }
  // Seats a signed-in player: the component then holds the user.
  void SignedIn() {
    SignIn().signedIn = OutcomeList<std::optional<bool>>(true);
    ASSERT_TRUE(Await(sdk->CheckLogin(false)));
  }

  bool openidFails = false;
  TempFolder folder;
  std::shared_ptr<engine::CaptureSink> log = std::make_shared<engine::CaptureSink>();
  engine::Engine e;
  SDKManager* sdk = nullptr;
};

TEST_F(SDKManagerTest, CheckLoginReportsWhoIsSignedInAndKeepsIt) {
  // Nothing is scripted yet and the folder is new, so nobody is signed in. The answer is false,
  // not an error, and the debug flag adds one line before the check and one after it.
  EXPECT_FALSE(Await(sdk->CheckLogin(true)));
  EXPECT_FALSE(sdk->m_PlatformUser);
  EXPECT_EQ(Messages(), (std::vector<std::string>{"开始检测登录状态", "检测结果:未登录"}));

  SignIn().signedIn = OutcomeList<std::optional<bool>>(true);
  EXPECT_TRUE(Await(sdk->CheckLogin(true)));
  ASSERT_TRUE(sdk->m_PlatformUser);
  EXPECT_EQ(sdk->m_PlatformUser->nickname, "深渊旅人");
  EXPECT_EQ(Messages(), (std::vector<std::string>{"开始检测登录状态", "检测结果:已登录"}));

  // Nobody any more: the component forgets the user, and writes nothing without the debug lines.
  SignIn().signedIn = OutcomeList<std::optional<bool>>(false);
  EXPECT_FALSE(Await(sdk->CheckLogin(false)));
  EXPECT_FALSE(sdk->m_PlatformUser);
  EXPECT_TRUE(Messages().empty());

  // An error of the platform is the caller's to see.
  SignIn().current = OutcomeList<CallOutcome>(PlatformError(1234, "网络错误"));
  // CheckLogin lets the PlatformError through to whoever awaits it. Login differs: it turns the
  // same code 1234 into false.
  EXPECT_THROW(Await(sdk->CheckLogin(true)), PlatformError);
}

TEST_F(SDKManagerTest, LoginTurnsEveryFailureIntoFalseAndKeepsThePreviousUser) {
  struct Case {
    const char* name;
    CallOutcome outcome;
    bool openidFails;
    bool result;
    // The number of lines tells the failures apart. A cancelled sign-in (80002) logs the start,
    // the exception and 登录失败; code 1234 stops after the exception line; the failed openid leaves
    // only the start line.
    std::vector<std::string> lines;
  };
  // First, while the folder has no user yet: making its openid fails with no platform error.
  const std::vector<Case> cases{
      {"other error", CallOutcome{}, true, false, {"开始登录"}},
      {"cancel", PlatformError::Cancelled(), false, false, {"开始登录", "异常:80002 MES:用户取消登录", "登录失败"}},
      {"other code", PlatformError(1234, "网络错误"), false, false, {"开始登录", "异常:1234 MES:网络错误"}},
      {"ok", CallOutcome{}, false, true, {"开始登录", "登录成功:player(深渊旅人)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A user is put in place by hand before each case. A failure must leave "before" there, and
    // only the successful case may replace it with "player".
    sdk->m_PlatformUser = PlatformUser{"before", "之前的人", "user/before"};
    SignIn().login = OutcomeList<CallOutcome>(c.outcome);
    // True in the first case alone. The later cases get an openid, so what they return depends on
    // the scripted login outcome.
    openidFails = c.openidFails;
    EXPECT_EQ(Await(sdk->Login(true)), c.result);
    EXPECT_EQ(Messages(), c.lines);
    ASSERT_TRUE(sdk->m_PlatformUser);
    EXPECT_EQ(sdk->m_PlatformUser->username, c.result ? "player" : "before");
  }
  // Without the debug lines a failure says nothing.
  SignIn().login = OutcomeList<CallOutcome>(PlatformError::Cancelled());
  EXPECT_FALSE(Await(sdk->Login(false)));
  EXPECT_TRUE(Messages().empty());
}

TEST_F(SDKManagerTest, AchievementPointsReachTheLeaderboardAndTheGreaterStays) {
  SignedIn();
  // Zero points still make an entry: the player gets a row with value 0, which differs from having
  // no row at all.
  sdk->PushRankPoint(0);
  // PushRankPoint gives nothing to await, so the loop has to run for the upload to arrive before
  // the rank is pulled.
  e.GetLoop().RunFor(500);
  auto own = Await(sdk->PullPlayerRank());
  ASSERT_EQ(own.size(), 1u);
  EXPECT_EQ(own[0].value, 0);
  // Ranks count from zero, so the only player on the board has rank 0.
  EXPECT_EQ(own[0].rank, 0);
  EXPECT_EQ(own[0].user["username"], "player");
  EXPECT_EQ(own[0].user["nickname"], "深渊旅人");

  sdk->PushRankPoint(30);
  sdk->PushRankPoint(20);  // overlapping: each goes on by itself
  e.GetLoop().RunFor(500);
  own = Await(sdk->PullPlayerRank());
  ASSERT_EQ(own.size(), 1u);
  // The 20 was sent after the 30 and does not lower it. The board keeps the greater value,
  // whichever upload ends last.
  EXPECT_EQ(own[0].value, 30);
}

TEST_F(SDKManagerTest, TheTopListHoldsFiftyRowsInRankOrderAndAPlayerWithoutEntryHasNone) {
  std::vector<engine::platform::LeaderboardSeedRow> seed;
  // The values fall from 100 for u0 to 41 for u59, so a row's value is 100 minus its rank. The
  // loop below relies on this to check order and value together.
  for (int i = 0; i < 60; ++i) seed.push_back({"u" + std::to_string(i), nlohmann::json("玩家"), 100.0 - i});
  engine::platform::Platform::Current().GetLeaderboard().Board().Seed(SDKManager::Statistic, seed);
  SignedIn();
  // The signed-in player was not seeded. Having no entry gives an empty list, while having no user
  // at all throws, as the failure test shows.
  EXPECT_TRUE(Await(sdk->PullPlayerRank()).empty());

  auto top = Await(sdk->PullRankList());
  ASSERT_EQ(top.size(), 50u);
  for (int i = 0; i < 50; ++i) {
    EXPECT_EQ(top[i].rank, i);
    EXPECT_EQ(top[i].value, 100.0 - i);
  }
  // u59 stands sixtieth, outside the fifty rows of the top list, so this read by username cannot
  // come from that list. Its value is 100 - 59 = 41.
  auto named = Await(sdk->GetAchievementData(true, std::string("u59")));
  ASSERT_TRUE(named);
  EXPECT_EQ(named->at(SDKManager::Statistic), 41);
}

// The quote in the nickname would end an SQL string if the text were pasted into a statement, so
// an unchanged round trip shows it is handled as data. Nobody is signed in here, so the top list
// can be read without a user.
TEST_F(SDKManagerTest, ANicknameThatLooksLikeSqlComesBackAsText) {
  engine::platform::Platform::Current().GetLeaderboard().Board().Seed(
      SDKManager::Statistic, {{"bad", nlohmann::json("x'); DROP TABLE users;--"), 7}});
  auto top = Await(sdk->PullRankList());
  ASSERT_EQ(top.size(), 1u);
  EXPECT_EQ(top[0].user["nickname"], "x'); DROP TABLE users;--");
}

TEST_F(SDKManagerTest, LeaderboardFailuresReachTheLogOrTheCaller) {
  // Nobody signed in: the upload fails in the log alone, the own-rank read fails to its caller.
  sdk->PushRankPoint(5);
  // The loop has not run since the push, so the exception is already in the log when PushRankPoint
  // returns.
  EXPECT_TRUE(log->Contains(engine::LogType::Exception, "用户未登录"));
  EXPECT_THROW(Await(sdk->PullPlayerRank()), PlatformError);
  // Without a user this call neither throws nor returns data: it gives an empty optional and logs
  // an error, even though its flag is false.
  EXPECT_FALSE(Await(sdk->GetAchievementData(false)));
  EXPECT_TRUE(log->Contains(engine::LogType::Error, "当前处于未登录状态,无法获取成就数据"));

  SignedIn();
  EXPECT_TRUE(Await(sdk->SetAchievementData("胜场", 3, true)));
  // The line is the username, a colon and the stored values as JSON.
  EXPECT_TRUE(log->Contains(engine::LogType::Log, "player:{\"胜场\": 3}"));
  auto mine = Await(sdk->GetAchievementData(true));
  ASSERT_TRUE(mine);
  EXPECT_EQ(mine->at("胜场"), 3);
  // An unknown username gives an empty optional and the line 获取失败, not an exception.
  EXPECT_FALSE(Await(sdk->GetAchievementData(true, std::string("nobody"))));
  EXPECT_TRUE(log->Contains(engine::LogType::Error, "获取失败"));
}

}  // namespace
