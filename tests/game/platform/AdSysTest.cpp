// The platform ad SDK's test-account service: its start, its guards, the start it makes itself and
// how long it waits for it, the request it sends, the end payload of each way a video goes, the
// time stamp of its lines, and no account value in the log.
#include "game/platform/AdSys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/platform/PlatformAdTest.h"

namespace {

using Sys::AdSys;

// Each test scripts how the SDK's start and videos will go, calls the static AdSys service, runs
// engine frames with Wait and compares the log, the SDK's counters and the end payloads. The base
// fixture resets AdSys and the event manager around each test, so no start or held ad carries
// over. Taking the lines empties the log, so each comparison covers what was written since the
// last one. The stamped clock stands still while frames run, so one fixed time fits until a test
// moves it.
class AdSysTest : public PlatformAdTest {
 protected:
  void Started() {
    // With no delay the start is complete when Init returns, so the check below needs no frames.
    Sdk().Outcomes().startMs = 0;
    AdSys::Init(e.GetApp().ManagedThreadId());
    ASSERT_TRUE(Sdk().IsStarted());
    // Drops the lines of the start, so the caller's first comparison begins with its own calls.
    log->Take();
  }
  // A load nobody waits for.
  static void Load() { (void)AdSys::LoadRewardVideoAd(); }
};

TEST_F(AdSysTest, InitStartsTheSdkWithTheTestAccountAndThePrivacyAnswers) {
  AdSys::Init(1);
  ExpectStartedWith(Settings().testAd, "雾岭远征录（测试服）", "测试渠道", Settings().testAd.clientID);
  const auto& privacy = Sdk().Privacy();
  EXPECT_FALSE(privacy.canUseLocation);
  EXPECT_FALSE(privacy.location);
  EXPECT_TRUE(privacy.canUsePhoneState);
  // The answer is present but empty, which is not the same as unset: a nullopt would fail here.
  EXPECT_EQ(privacy.imei, std::optional<std::string>(""));
  EXPECT_TRUE(privacy.canUseWifiState);
  EXPECT_TRUE(privacy.canUseWriteExternal);
  EXPECT_FALSE(privacy.oaid);
  EXPECT_TRUE(privacy.canReadAppList);
  EXPECT_TRUE(privacy.canUseAndroidId);
  EXPECT_FALSE(privacy.customUser);
  EXPECT_EQ(Lines(), std::vector<std::string>{Shown("初始化完毕")});
}

TEST_F(AdSysTest, NothingGoesOutBeforeTheStartAndNothingPlaysWithoutAnAd) {
  AdSys::RequestPermission();
  AdSys::PlayRewardVideoAd();
  // Both guards write plain lines, without the "E " mark that the missing ad gets below.
  EXPECT_EQ(Lines(), (std::vector<std::string>{"QuilloAd 需要先初始化!", "QuilloAd 需要先初始化!"}));
  EXPECT_EQ(Sdk().PermissionRequestCount(), 0);

  Started();
  AdSys::RequestPermission();
  AdSys::PlayRewardVideoAd();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"请求权限", "E [Lumen::AD] 未加载好视频,无法播放!"}));
  EXPECT_EQ(Sdk().PermissionRequestCount(), 1);
  EXPECT_FALSE(WindowShown());
}

TEST_F(AdSysTest, ALoadStartsTheSdkItselfAndWaitsForItTenSecondsAtMost) {
  // The first start never reports back and the second succeeds, so the two loads below meet
  // different starts.
  Sdk().Outcomes().start = engine::platform::OutcomeList<Start>({Start::Never, Start::Ok});
  Sdk().Outcomes().startMs = 2000;
  engine::Task<> never = AdSys::LoadRewardVideoAd();
  EXPECT_EQ(AdSys::_mainThreadId, engine::App::kMainManagedThreadId);
  // The stamped line appears although this start never completes: it tells that Init ran, while
  // the unstamped one further down follows a finished start.
  EXPECT_EQ(Lines(), (std::vector<std::string>{"QuilloAd 没有初始化!将自动初始化", Shown("初始化完毕")}));
  // 9990 ms is just short of the limit and 20 ms more makes 10010, just past it.
  Wait(9990);
  EXPECT_FALSE(never.Done());
  Wait(20);
  EXPECT_TRUE(never.Done());
  EXPECT_EQ(Lines(), std::vector<std::string>{"E QuilloAd 初始化超时!"});
  EXPECT_FALSE(Sdk().LastRequest());

  // The next load starts it again; this start comes after two seconds and the load goes on.
  engine::Task<> later = AdSys::LoadRewardVideoAd();
  Wait(1990);
  EXPECT_FALSE(Sdk().LastRequest());
  Wait(20);
  EXPECT_TRUE(later.Done());
  EXPECT_EQ(Lines(), (std::vector<std::string>{"QuilloAd 没有初始化!将自动初始化", Shown("初始化完毕"),
                                               "QuilloAd 初始化完毕"}));
  EXPECT_TRUE(Sdk().LastRequest());
  EXPECT_TRUE(WindowShown());
}

TEST_F(AdSysTest, EachLoadAsksForNineRewardsOfTheTestAdSpaceInPlaceOfTheHeldAd) {
  Started();
  // A video that never loads leaves the first ad held and pending when the second load comes.
  VideoOutcome never;
  never.load = VideoOutcome::Load::Never;
  Videos({never});
  Load();
  const auto first = AdSys::_platformRewardAd;
  ASSERT_TRUE(first);
  ExpectRequested(Settings().testAd.adSpaceID, "测试版本广告位");
  Load();
  EXPECT_TRUE(first->Disposed());
  EXPECT_NE(AdSys::_platformRewardAd, first);
  EXPECT_EQ(Sdk().UndisposedAdCount(), 1);
  EXPECT_EQ(Sdk().LoadCount(), 2);
}

TEST_F(AdSysTest, EachWayAVideoGoesIsLoggedAndSendsAtMostOneEndPayload) {
  Started();
  for (const PlatformAdCase& c : PlatformAdCases()) {
    SCOPED_TRACE(c.name);
    // A "skipped" video loads for 500 ms and is closed at 1200, 700 ms into its three seconds, so
    // it ends with false. One closed at 200 ms is still loading and sends false too, while a plain
    // load error sends nothing.
    Play(c, Load);
    EXPECT_EQ(ends, c.ends);
  }
}

TEST_F(AdSysTest, TheCallsSayWhetherTheyCameOnTheThreadInitStored) {
  Sdk().Outcomes().startMs = 0;
  // An id other than the main thread's makes the comparison in the logged line come out False.
  AdSys::Init(engine::App::kMainManagedThreadId + 1);
  Load();
  Wait(600);
  const auto lines = Lines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), Shown("RewardVideo素材 Cached 完毕! ad != null: True Thread On MainThread: False"));
}

TEST_F(AdSysTest, TheTimeStampIsTheShortLocalDateAndTime) {
  struct Case {
    std::chrono::system_clock::time_point at;
    std::string text;
  };
  // Month, day and hour have no leading zero, the minute has two digits and midnight is 0:00.
  // Local sets 30 seconds, which must not show.
  const Case cases[] = {
      {Local(2026, 1, 5, 9, 7), "2026/1/5 9:07"},
      {Local(2026, 12, 28, 23, 59), "2026/12/28 23:59"},
      {Local(2027, 3, 1, 0, 0), "2027/3/1 0:00"},
      {Local(2026, 10, 10, 12, 30), "2026/10/10 12:30"},
  };
  for (const Case& c : cases) {
    now = c.at;
    AdSys::ShowText("内容");
    EXPECT_EQ(Lines(), std::vector<std::string>{"[Lumen:QuilloAd] 内容 | Time: " + c.text});
  }
}

TEST_F(AdSysTest, AWholeStartLoadAndPlayLogsNoAccountValue) {
  Sdk().Outcomes().startMs = 100;
  Load();
  // Asked once while the 100 ms start is still pending and once after it, so the lines of both
  // moments are searched.
  AdSys::RequestPermission();
  Wait(700);
  AdSys::RequestPermission();
  Wait(15000);
  PressClose();
  // Proves that the video ran to a verified end, so the search below covers a complete run.
  ASSERT_EQ(ends, std::vector<bool>{true});
  ExpectNoSettingInLog();
}

}  // namespace
