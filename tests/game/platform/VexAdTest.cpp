// The reward-video service against the network's stand-in: what each way a video goes sends on the
// event bus and writes to the log, the request's slot, a double request, a failed start, and the
// queue of preloaded ads on a fixed wall clock.
#include "game/platform/VexAd.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/log/CaptureSink.h"
#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "game/events/AdEvents.h"
#include "game/events/EventManager.h"
#include "game/events/SysEvents.h"
#include "tests/engine/platform/AdRecorder.h"

namespace {

using engine::platform::VideoOutcome;
using Load = VideoOutcome::Load;
using End = VideoOutcome::End;

// Writes down every payload the service sends, in order, and whether it came on the main thread.
class Payloads {
 public:
  explicit Payloads(engine::App& app) : app_(app) {}
  // Called once the bus has been emptied.
  void Listen() {
    // The bus finds a handler by object and member function together, so the destructor has to
    // name the same two pairs.
    EventManager::Register(this, &Payloads::OnEnd);
    EventManager::Register(this, &Payloads::OnError);
  }
  // This runs after the body of the fixture's destructor, which has already reset the bus, so
  // Unregister must accept handlers that are no longer there.
  ~Payloads() {
    EventManager::Unregister(this, &Payloads::OnEnd);
    EventManager::Unregister(this, &Payloads::OnError);
  }
  void OnEnd(const Event::Ad::AdPlayEndEvent& end) { Note(end.End ? "end true" : "end false"); }
  void OnError(const Event::Sys::AdSysError& error) {
    Note("error " + std::to_string(static_cast<int>(error.Type)) + " " + error.Logs);
  }
  std::vector<std::string> sent;

 private:
  // The thread is checked while the handler runs, so the suffix shows where the bus delivered the
  // payload. Without a suffix it came on the main thread.
  void Note(std::string what) { sent.push_back(what + (app_.OnMainThread() ? "" : " (other thread)")); }
  engine::App& app_;
};

// The fixture joins the engine and the on-screen helpers of AdRecorder to a recorder of bus
// payloads and a log sink. A test scripts the next video through Sdk().Outcomes(), makes a
// request, lets time pass with Wait, and compares what was sent and logged. The service and the
// bus are static, so both are reset before and after each test.
class VexAdTest : public ::testing::Test, public AdRecorder {
 protected:
  // The bus is reset before Listen, as a reset afterwards would remove the recorder's own
  // handlers. The base class is built first, so payloads can already take the app from e.
  explicit VexAdTest(engine::Engine::Options options = {}) : AdRecorder(std::move(options)) {
    EventManager::ResetForTests();
    Sys::VexAd::ResetForTests();
    engine::Log::AddSink(log);
    payloads.Listen();
  }
  ~VexAdTest() override {
    engine::Log::RemoveSink(log);
    Sys::VexAd::ResetForTests();
    EventManager::ResetForTests();
  }
  engine::platform::RewardVideoSdk& Sdk() { return e.GetPlatform().RewardVideo(); }
  // The service's own lines (the stand-in's "[Platform]" lines left out).
  std::vector<std::string> Lines() {
    std::vector<std::string> lines;
    for (const auto& line : log->Take())
      if (line.message.rfind("[Platform]", 0) != 0) lines.push_back(line.message);
    return lines;
  }
  void Started() {
    Sys::VexAd::Init(e.GetApp().ManagedThreadId());
    // The start finishes some time after Init returns, so Started() is checked only after this
    // wait.
    Wait(300);
    ASSERT_TRUE(Sdk().Started());
    // The lines of the start are thrown away, so a test's first Lines() holds only what its own
    // requests wrote.
    log->Take();
  }

  std::shared_ptr<engine::CaptureSink> log = std::make_shared<engine::CaptureSink>();
  Payloads payloads{e.GetApp()};
};

// This video has loaded by 600 ms after the request and then counts down three seconds, so it has
// ended by 3600 ms. The waits in the tests are chosen around these two points.
const VideoOutcome kThree{Load::Ok, 0, "", 500, 3, End::Verified};

TEST_F(VexAdTest, EachWayAVideoGoesEndsItsRequestWithOneEndPayload) {
  struct Case {
    const char* name;
    VideoOutcome video;
    // 3700 lies after the video's end at about 3600 ms, so the close follows a finished video.
    // 1200 falls inside the playing time and makes the close a skip.
    double closeAtMs;  // after the request
    std::vector<std::string> sent;
    std::vector<std::string> lines;  // after the load's lines, for a video that loads
  };
  auto with = [](End end) {
    VideoOutcome v = kThree;
    v.end = end;
    return v;
  };
  // The first entry is only the start of its line, because a timestamp that differs from run to
  // run follows it. The other four are compared whole.
  const std::string loaded[] = {"OnRewardVideoAdLoad info:  expireTimestamp=",
                                "OnRewardVideoAdLoad on main thread: True", "rewardVideoAd show  on main thread: True",
                                "OnRewardVideoCached  on main thread: True",
                                "OnRewardVideoCached RewardVideoAd ad on main thread: True"};
  // The end payload goes out once, at the first event that settles the request. A verified video
  // sends "end true" before the close, and the close adds nothing. A silent one completes without
  // a verdict, so the close itself sends "end false". A play error sends the end first and the
  // error report after it.
  const Case cases[] = {
      {"verified", kThree, 3700, {"end true"},
       {"rewardVideoAd complete  on main thread: True", "rewardVideoAd verify:True amount:1 name:奖励 on main thread: True",
        "OnRewardArrived verify:True rewardType:0 extraInfo: on main thread: True",
        "rewardVideoAd close  on main thread: True"}},
      {"unverified", with(End::Unverified), 3700, {"end false"},
       {"rewardVideoAd complete  on main thread: True",
        "rewardVideoAd verify:False amount:1 name:奖励 on main thread: True",
        "OnRewardArrived verify:False rewardType:0 extraInfo: on main thread: True",
        "rewardVideoAd close  on main thread: True"}},
      {"play error", with(End::PlayError), 3700, {"end false", "error 0 rewardVideoAd error  on main thread: True"},
       {"rewardVideoAd error  on main thread: True", "rewardVideoAd close  on main thread: True"}},
      {"closed early", kThree, 1200, {"end false"},
       {"rewardVideoAd skip  on main thread: True", "rewardVideoAd close  on main thread: True"}},
      {"silent", with(End::Silent), 3700, {"end false"},
       {"rewardVideoAd complete  on main thread: True", "rewardVideoAd close  on main thread: True"}},
  };
  Started();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Sdk().Outcomes().videos = c.video;
    // All cases share one fixture, so what the previous case sent has to go. The log needs no such
    // step, because Lines() empties it.
    payloads.sent.clear();
    Sys::VexAd::LoadRewardAd();
    Wait(c.closeAtMs);
    EXPECT_TRUE(WindowShown());
    PressClose();
    Wait(100);
    EXPECT_FALSE(WindowShown());
    EXPECT_EQ(payloads.sent, c.sent);
    std::vector<std::string> lines = Lines();
    // The iterator ranges below reach begin() + 5, so a shorter list has to stop the test here.
    ASSERT_GE(lines.size(), 5u);
    EXPECT_TRUE(lines[0].starts_with(loaded[0]) && lines[0].ends_with(",materialMetaIsFromPreload=false")) << lines[0];
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.begin() + 5),
              std::vector<std::string>(loaded + 1, loaded + 5));
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 5, lines.end()), c.lines);
    // The close disposes the ad and clears the handle, so the next case starts with nothing held.
    EXPECT_EQ(Sdk().UndisposedAdCount(), 0);
    EXPECT_FALSE(Sys::VexAd::_rewardVideoAd);
  }
}

TEST_F(VexAdTest, ALoadErrorEndsTheRequestThenReportsItAndAVideoThatNeverLoadsSendsNothing) {
  Started();
  Sdk().Outcomes().videos = VideoOutcome{Load::Error, 40001, "没有可用的广告", 500, 3, End::Verified};
  Sys::VexAd::LoadRewardAd();
  Wait(600);
  // The end comes before the error report, so a listener has the request's result before it hears
  // the reason.
  EXPECT_EQ(payloads.sent,
            (std::vector<std::string>{"end false", "error 0 OnRewardError: 没有可用的广告  on main thread: True"}));
  EXPECT_EQ(Lines(), std::vector<std::string>{"OnRewardError: 没有可用的广告  on main thread: True"});
  EXPECT_FALSE(WindowShown());

  payloads.sent.clear();
  Sdk().Outcomes().videos = VideoOutcome{Load::Never, 0, "", 500, 3, End::Verified};
  Sys::VexAd::LoadRewardAd();
  // A full minute passes with no payload and the window still says 加载中: the service sets no time
  // limit of its own within that span.
  Wait(60000);
  EXPECT_TRUE(payloads.sent.empty());
  EXPECT_EQ(Countdown(), "加载中");
}

TEST_F(VexAdTest, ARequestAsksForTheGamesSlotThroughOneHandleAndMissingPermissions) {
  Started();
  Sys::VexAd::LoadRewardAd();
  // The second request comes with no wait after the first. Neither blocks the other: both load and
  // both ask for permissions, which gives the counts of 2 below.
  Sys::VexAd::LoadRewardAd();
  ASSERT_TRUE(Sdk().LastSlot());
  const auto& slot = *Sdk().LastSlot();
  EXPECT_EQ(slot.codeId, Sys::VexAd::AndroidSlotID);
  EXPECT_EQ(slot.codeId.size(), 9u);
  EXPECT_FALSE(slot.supportDeepLink);
  EXPECT_EQ(slot.imageAcceptedWidth, 1080);
  EXPECT_EQ(slot.imageAcceptedHeight, 1920);
  EXPECT_EQ(slot.orientation, 1);
  EXPECT_EQ(Sdk().LoadCount(), 2);
  EXPECT_EQ(Sdk().PermissionRequestCount(), 2);
  // Both videos load; the later one is held and on show, the earlier let go.
  Wait(600);
  EXPECT_EQ(Sdk().UndisposedAdCount(), 1);
  EXPECT_EQ(Countdown(), "剩余 15 秒");
  // A third request lets the held ad go before it asks.
  Sys::VexAd::LoadRewardAd();
  // There is no wait before this check, so the ad on show is disposed inside the call, before the
  // new video has loaded.
  EXPECT_EQ(Sdk().UndisposedAdCount(), 0);
}

TEST_F(VexAdTest, TheStartUsesThePrivacyAnswersAndAFailedStartReportsOnceOnTheMainThread) {
  // A text in this optional makes the start fail with that text as its reason. It has to be set
  // before Init, which begins the start.
  Sdk().Outcomes().start = std::optional<std::string>("网络不可用");
  Sys::VexAd::Init(e.GetApp().ManagedThreadId());
  const auto& privacy = Sdk().Privacy();
  EXPECT_FALSE(privacy.canUseWifiState);
  EXPECT_TRUE(privacy.canUseLocation && privacy.canReadAppList && privacy.canUsePhoneState &&
              privacy.canUseWriteExternal && privacy.canUseAndroidId);
  EXPECT_FALSE(privacy.macAddress || privacy.location || privacy.imei || privacy.oaid);
  Wait(1000);
  // The report has type 4, a fixed heading and the reason on the next line, and it is sent once.
  EXPECT_EQ(payloads.sent, std::vector<std::string>{"error 4 SDK初始化失败 \r\n网络不可用"});
  EXPECT_FALSE(Sdk().Started());

  payloads.sent.clear();
  Sdk().Outcomes().videos = kThree;
  // A failed start does not block a later request: this one loads, plays its three seconds and is
  // verified by 3600 ms.
  Sys::VexAd::LoadRewardAd();
  Wait(3600);
  EXPECT_EQ(payloads.sent, std::vector<std::string>{"end true"});
}

TEST_F(VexAdTest, CallsOffTheMainThreadSaySo) {
  Started();
  // The flag is turned off only after Started(), so the start runs as usual and the callbacks of
  // the request come from another thread.
  Sys::VexAd::callbackOnMainThread = false;
  Sdk().Outcomes().videos = kThree;
  Sys::VexAd::LoadRewardAd();
  Wait(3600);
  // The bus calls its handlers on the thread that sends, so a listener may run off the main thread
  // in this mode.
  EXPECT_EQ(payloads.sent, std::vector<std::string>{"end true (other thread)"});
  std::vector<std::string> lines = Lines();
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[1], "OnRewardVideoAdLoad on main thread: False");
}

// The wall clock of the queue's tests.
std::chrono::system_clock::time_point wall = std::chrono::system_clock::from_time_t(1800000000);

engine::Engine::Options OnTheWallClock() {
  engine::Engine::Options o;
  // The lambda reads the global at each call, so a test moves the service's clock by assigning to
  // wall.
  o.app.now = [] { return wall; };
  return o;
}

class VexAdQueueTest : public VexAdTest {
 protected:
  VexAdQueueTest() : VexAdTest(OnTheWallClock()) {}
};

TEST_F(VexAdQueueTest, CheckADLifeLoadsForAnEmptyQueueAndDropsTheFirstAdAfterAnHour) {
  Started();
  Sys::VexAd::CheckADLife();
  // The lock is set while a queued load runs and cleared when it ends, with an ad or with an
  // error. It keeps repeated checks from starting a load each.
  EXPECT_TRUE(Sys::VexAd::_loadLock);
  Sys::VexAd::CheckADLife();  // locked while it loads: no second load
  EXPECT_EQ(Sdk().LoadCount(), 1);
  Wait(600);
  EXPECT_FALSE(Sys::VexAd::_loadLock);
  ASSERT_EQ(Sys::VexAd::_ads.size(), 1u);
  // The ad is stamped with the wall clock when it is queued, and its age is counted from there.
  EXPECT_EQ(Sys::VexAd::_ads[0].CreateTime, wall);

  // Taken from the clock, not from its first value: wall is a global and keeps whatever an earlier
  // test left in it.
  const auto loadedAt = wall;
  // The limit is more than an hour: at exactly 60 minutes the ad stays, at 61 it is dropped and
  // disposed.
  for (auto [after, kept] : {std::pair{std::chrono::minutes(60), true}, {std::chrono::minutes(61), false}}) {
    wall = loadedAt + after;
    Sys::VexAd::CheckADLife();
    EXPECT_EQ(Sys::VexAd::_ads.size(), kept ? 1u : 0u) << after.count() << " min";
  }
  EXPECT_EQ(Sdk().UndisposedAdCount(), 0);
  // The call that drops the old ad does not load a new one in the same pass.
  EXPECT_EQ(Sdk().LoadCount(), 1);
}

TEST_F(VexAdQueueTest, ShowAdWaitsForAQueuedLoadThenShowsItAndItsCloseEmptiesTheQueue) {
  Started();
  Sdk().Outcomes().videos = kThree;
  Sys::VexAd::ShowAd();
  // The queue is empty, so ShowAd starts a load itself and shows the waiting text until the ad
  // arrives.
  EXPECT_EQ(Countdown(), "加载中");
  Wait(600);
  EXPECT_EQ(Countdown(), "剩余 3 秒");
  Wait(3000);
  // The reward goes out when the video ends, with the window still open. The ad stays in the queue
  // until the close.
  EXPECT_EQ(payloads.sent, std::vector<std::string>{"end true"});
  PressClose();
  Wait(100);
  EXPECT_TRUE(Sys::VexAd::_ads.empty());
  EXPECT_FALSE(Sys::VexAd::_loadLock);
  EXPECT_EQ(Sdk().UndisposedAdCount(), 0);
  EXPECT_EQ(payloads.sent, std::vector<std::string>{"end true"});
}

TEST_F(VexAdQueueTest, AQueuedLoadErrorIsOnlyLoggedAndAPlayErrorEndsUnverifiedWithoutAReport) {
  Started();
  Sdk().Outcomes().videos = VideoOutcome{Load::Error, 40001, "没有可用的广告", 500, 3, End::Verified};
  Sys::VexAd::ShowAd();
  Wait(600);
  // Here the queue differs from LoadRewardAd, which answers a load error with an end payload and a
  // report. A queued load only writes to the log.
  EXPECT_TRUE(payloads.sent.empty());
  // The lock is released on failure too. Otherwise the next ShowAd below could not load.
  EXPECT_FALSE(Sys::VexAd::_loadLock);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"OnRewardError: 没有可用的广告  on main thread: True",
                                               "没有缓存的广告, 无法播放"}));

  VideoOutcome failing = kThree;
  failing.end = End::PlayError;
  Sdk().Outcomes().videos = failing;
  Sys::VexAd::ShowAd();
  // 2200 ms is past the load but before the three seconds are over, so the play error comes while
  // the video runs. It ends the request and removes the ad from the queue without waiting for the
  // close.
  Wait(2200);
  EXPECT_EQ(payloads.sent, std::vector<std::string>{"end false"});
  EXPECT_TRUE(Sys::VexAd::_ads.empty());
  PressClose();
  Wait(100);
  // The request was already ended by the error, so the close sends no second payload.
  EXPECT_EQ(payloads.sent, std::vector<std::string>{"end false"});
}

}  // namespace
