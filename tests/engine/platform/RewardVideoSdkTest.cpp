/*
 * Plays reward videos in the test engine's window and compares the listener calls with what the
 * game should see. A request goes through the fixture's Loader, which disposes the ad held before,
 * attaches an Interaction, keeps the new ad and shows it. The held pointer is shared by the
 * fixture and its loaders, so a later request can replace the ad of an earlier one. Nothing
 * arrives until a test waits, because loading and playing follow the recorder's clock. Call lists
 * are compared exactly, including order and the mark for calls from another thread.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/Raycaster.h"
#include "engine/log/CaptureSink.h"
#include "engine/log/Log.h"
#include "engine/platform/RewardVideoSdk.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "tests/engine/platform/AdRecorder.h"

namespace {

using engine::platform::RewardAdInteractionListener;
using engine::platform::RewardAdSlot;
using engine::platform::RewardVideoAd;
using engine::platform::RewardVideoAdListener;
using engine::platform::RewardVideoSdk;
using engine::platform::VideoOutcome;
using Load = VideoOutcome::Load;
using End = VideoOutcome::End;

class Interaction : public RewardAdInteractionListener {
 public:
  Interaction(AdRecorder& r, std::string tag) : r_(r), tag_(std::move(tag)) {}
  void OnAdShow() override { Note("show"); }
  void OnAdVideoBarClick() override { Note("bar click"); }
  void OnAdClose() override { Note("close"); }
  void OnVideoComplete() override { Note("complete"); }
  void OnVideoSkip() override { Note("skip"); }
  void OnVideoError() override { Note("error"); }
  // The two unnamed parameters are left out of the note, so the tests do not check them.
  void OnRewardVerify(bool verify, int amount, const std::string& name, int, float) override {
    Note("verify " + std::string(verify ? "true " : "false ") + std::to_string(amount) + " " + name);
  }
  void OnRewardArrived(bool valid, int, const std::string&) override { Note(valid ? "arrived true" : "arrived false"); }

 private:
  void Note(const std::string& call) { r_.Note(tag_ + call); }
  AdRecorder& r_;
  std::string tag_;
};

// Does what the game does with a loaded ad: disposes the one it held, attaches an interaction
// listener, keeps the new one and shows it.
class Loader : public RewardVideoAdListener {
 public:
  // Takes the held pointer by reference, so the loader changes the fixture's own pointer. That
  // pointer must outlive the loader.
  Loader(AdRecorder& r, std::shared_ptr<RewardVideoAd>& held, std::string tag, bool onMainThread = true)
      : r_(r), held_(held), tag_(std::move(tag)), onMainThread_(onMainThread) {}
  void OnError(int code, const std::string& message) override { Note("load error " + std::to_string(code) + " " + message); }
  void OnRewardVideoAdLoad(const std::shared_ptr<RewardVideoAd>& ad) override {
    Note("loaded");
    // Taken inside the callback, since the expiry time is counted from the moment of loading and
    // not from the request.
    loadedAtMs = r_.NowMs();
    // The old ad goes before the new one is shown, so the window is free and the old ad makes no
    // further calls.
    if (held_) held_->Dispose();
    // The thread choice is made separately for the loading and the interaction listener; passing
    // the same flag to both keeps a request on one side.
    ad->SetRewardAdInteractionListener(std::make_shared<Interaction>(r_, tag_), onMainThread_);
    held_ = ad;
    ad->ShowRewardVideoAd();
  }
  void OnRewardVideoCached() override { Note("cached"); }
  void OnExpressRewardVideoAdLoad(const std::shared_ptr<RewardVideoAd>&) override { Note("express"); }
  // This overload receives the ad and the one above does not. Both are called for a loaded video,
  // which is why the expected lists have "cached" and then "cached ad".
  void OnRewardVideoCached(const std::shared_ptr<RewardVideoAd>& ad) override { Note(ad ? "cached ad" : "cached null"); }
  double loadedAtMs = -1;

 private:
  void Note(const std::string& call) { r_.Note(tag_ + call); }
  AdRecorder& r_;
  std::shared_ptr<RewardVideoAd>& held_;
  std::string tag_;
  bool onMainThread_;
};

class RewardVideoSdkTest : public ::testing::Test, public AdRecorder {
 protected:
  // Returns the loader so that a test can read when its ad loaded. The tag goes in front of its
  // notes and tells two requests apart.
  std::shared_ptr<Loader> Request(const std::string& tag = "", bool onMainThread = true) {
    auto loader = std::make_shared<Loader>(*this, held, tag, onMainThread);
    RewardAdSlot slot{"900000001", false, 1080, 1920, RewardAdSlot::kHorizontal};
    sdk.CreateAdNative()->LoadRewardVideoAd(slot, loader, onMainThread);
    return loader;
  }
  RewardVideoSdk& sdk = e.GetPlatform().RewardVideo();
  std::shared_ptr<RewardVideoAd> held;
};

// The show comes from inside the load call, as the game shows a loaded ad at once.
const std::vector<std::string> kLoaded = {"loaded", "show", "cached", "cached ad"};

// Takes the first list by value and appends to the copy, so kLoaded stays unchanged for the next
// case.
std::vector<std::string> Then(std::vector<std::string> calls, const std::vector<std::string>& more) {
  calls.insert(calls.end(), more.begin(), more.end());
  return calls;
}

TEST_F(RewardVideoSdkTest, EachOutcomePlaysInTheWindowOnTheGameClockAndMakesItsCalls) {
  struct Case {
    const char* name;
    VideoOutcome video;
    double closeAtMs;  // after the request; negative: never pressed
    std::vector<std::pair<double, std::string>> texts;  // ms after the request, countdown
    std::vector<std::string> calls;
  };
  // The base video: 500 ms of loading and 3000 of playing, so it starts at 500 and ends at 3500
  // after the request.
  const VideoOutcome three{Load::Ok, 0, "", 500, 3, End::Verified};
  auto with = [&](End end) {
    VideoOutcome v = three;
    v.end = end;
    return v;
  };
  // The countdown rounds up to whole seconds: at 1499 ms there are 2001 ms left and it says 3, at
  // 1501 there are 1999 left and it says 2, and at 3499 the last millisecond still says 1. The
  // play error comes at half time, 500 + 1500 = 2000 ms. Closing at 1200 cuts the video short and
  // gives "skip", while closing at 3600, after the end, gives only "close". Closing during loading
  // is reported to the load listener as an error.
  const Case cases[] = {
      {"verified", three, 3600,
       {{0, "加载中"}, {499, "加载中"}, {501, "剩余 3 秒"}, {1499, "剩余 3 秒"}, {1501, "剩余 2 秒"}, {3499, "剩余 1 秒"},
        {3501, "播放完毕"}, {3601, "(closed)"}},
       Then(kLoaded, {"complete", "verify true 1 奖励", "arrived true", "close"})},
      {"unverified", with(End::Unverified), 3600, {{3501, "播放完毕"}},
       Then(kLoaded, {"complete", "verify false 1 奖励", "arrived false", "close"})},
      {"silent", with(End::Silent), 3600, {{3501, "播放完毕"}}, Then(kLoaded, {"complete", "close"})},
      {"play error at half time", with(End::PlayError), 3600, {{1999, "剩余 2 秒"}, {2001, "播放出错"}, {3601, "(closed)"}},
       Then(kLoaded, {"error", "close"})},
      {"closed while playing", three, 1200, {{1201, "(closed)"}, {5000, "(closed)"}}, Then(kLoaded, {"skip", "close"})},
      {"load error", {Load::Error, 40001, "没有可用的广告", 500, 3, End::Verified}, -1, {{499, "加载中"}, {501, "(closed)"}},
       {"load error 40001 没有可用的广告"}},
      {"never loads, then closed", {Load::Never, 0, "", 500, 3, End::Verified}, 60000, {{59999, "加载中"}, {60001, "(closed)"}},
       {"load error 80005 广告加载中被关闭"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    calls.clear();
    sdk.Outcomes().videos = c.video;
    double start = NowMs();
    Request();
    // Even the immediate part of a load must not call back, so the game can finish its own setup
    // after asking.
    EXPECT_TRUE(calls.empty()) << "a call came from inside the load";
    // Runs one second past the last planned event, so late calls would still be caught: the
    // verified case goes on to 3601 + 1000 = 4601 ms.
    double until = std::max(c.closeAtMs, c.texts.back().first) + 1000;
    std::size_t next = 0;
    // A negative close time counts as closed from the start, so the button is not pressed in that
    // case.
    bool closed = c.closeAtMs < 0;
    while (NowMs() - start < until) {
      // The half millisecond absorbs rounding in the clock: a time of 498.9999 still counts as
      // 499.
      double at = NowMs() - start + 0.5;  // the frame's whole millisecond
      // The press comes before the text check, so a text planned for the same frame would already
      // see the closed window.
      if (!closed && at >= c.closeAtMs) {
        PressClose();
        closed = true;
      }
      // At most one text is checked per frame, so the texts of a case must be in rising order of
      // time.
      if (next < c.texts.size() && at >= c.texts[next].first) {
        EXPECT_EQ(Countdown(), c.texts[next].second) << "at " << c.texts[next].first << " ms";
        ++next;
      }
      Wait(1);
    }
    EXPECT_EQ(calls, c.calls);
    // Empty after the two cases that load nothing. Disposing here makes the final count 0, and the
    // reset keeps the next case from meeting an ad that is already finished.
    if (held) held->Dispose();
    held.reset();
  }
  EXPECT_EQ(sdk.UndisposedAdCount(), 0);
}

TEST_F(RewardVideoSdkTest, TheStartCompletesFromAThreadOfItsOwnWhenDueAndAFailureStopsNoLoad) {
  std::vector<std::string> started;
  // Writes the result, message and rounded time into the shared call list; the recorder adds the
  // thread.
  auto done = [&](bool ok, const std::string& message) {
    Note(std::string(ok ? "ok" : "failed") + " " + message + " at " + std::to_string(std::lround(NowMs())));
  };
  engine::platform::AdPrivacy privacy;
  privacy.canUseWifiState = false;
  // The first start succeeds and the second fails with this message.
  sdk.Outcomes().start = engine::platform::OutcomeList<std::optional<std::string>>({std::nullopt, "网络不可用"});
  sdk.Start(privacy, done);
  // One millisecond short of the start time nothing has been reported; two more bring it just
  // past.
  Wait(RewardVideoSdk::kStartMs - 1);
  EXPECT_TRUE(calls.empty());
  Wait(2);
  EXPECT_TRUE(sdk.Started());
  EXPECT_FALSE(sdk.Privacy().canUseWifiState);
  double failedStart = NowMs();
  sdk.Start(privacy, done);
  Wait(RewardVideoSdk::kStartMs + 1);
  EXPECT_FALSE(sdk.Started());
  ASSERT_EQ(calls.size(), 2u);
  // The double space is the empty message of a success, standing between "ok" and "at". The time
  // equals kStartMs itself because the recorder's clock begins at 0.
  EXPECT_EQ(calls[0], "ok  at " + std::to_string(RewardVideoSdk::kStartMs) + " (other thread)");
  EXPECT_EQ(calls[1], "failed 网络不可用 at " + std::to_string(std::lround(failedStart) + RewardVideoSdk::kStartMs) +
                          " (other thread)");
  calls.clear();
  // A load time of 0 lets the ad arrive within the 2 ms wait, although the start before it failed.
  // The video lasts a second, so only the opening calls are there yet.
  sdk.Outcomes().videos = VideoOutcome{Load::Ok, 0, "", 0, 1, End::Verified};
  Request();
  Wait(2);
  EXPECT_EQ(calls, kLoaded);
  EXPECT_EQ(sdk.LoadCount(), 1);
}

TEST_F(RewardVideoSdkTest, ListenersAreCalledOffTheMainThreadOnlyWhenTheyAskAndTheMediaInformationTellsTheExpiry) {
  sdk.Outcomes().videos = VideoOutcome{Load::Ok, 0, "", 500, 1, End::Verified};
  auto loader = Request("", false);
  Wait(1600);
  for (const std::string& call : calls) EXPECT_NE(call.find("(other thread)"), std::string::npos) << call;
  // The video ends at 500 + 1000 = 1500 ms, so by 1600 there are the 4 opening calls plus
  // complete, verify and arrived. There is no close, as nobody pressed the button.
  EXPECT_EQ(calls.size(), 7u);
  ASSERT_TRUE(held);
  auto info = held->GetMediaExtraInfo();
  // The ad expires 30 minutes after loading, 1,800,000 ms on the same clock, and the value is
  // given as text in milliseconds.
  EXPECT_EQ(info["expireTimestamp"], std::to_string(std::llround(loader->loadedAtMs) + 30 * 60 * 1000));
  EXPECT_EQ(info["materialMetaIsFromPreload"], "false");
  ASSERT_TRUE(sdk.LastSlot());
  EXPECT_EQ(sdk.LastSlot()->imageAcceptedWidth, 1080);
  EXPECT_FALSE(sdk.LastSlot()->supportDeepLink);

  calls.clear();
  held->Dispose();
  held.reset();
  Request("", true);
  Wait(1600);
  // The same request on the main thread: the calls are equal without the thread mark.
  EXPECT_EQ(calls, Then(kLoaded, {"complete", "verify true 1 奖励", "arrived true"}));
}

TEST_F(RewardVideoSdkTest, TheNewestVideoOwnsTheWindowAndADisposedOneCallsNothingMore) {
  // Both requests are made at 0: A loads at 500 ms and B at 800, each playing for 2 seconds.
  sdk.Outcomes().videos = engine::platform::OutcomeList<VideoOutcome>(
      {VideoOutcome{Load::Ok, 0, "", 500, 2, End::Verified}, VideoOutcome{Load::Ok, 0, "", 800, 2, End::Verified}});
  Request("A ");
  Request("B ");
  Wait(600);
  EXPECT_EQ(Countdown(), "剩余 2 秒");  // A plays
  Wait(300);                            // B loads: the held A is disposed, B shown
  // At 900 ms B has played for 100 of its 2000 ms. A would have 1600 left, which also reads as 2,
  // so it is the 400 ms B has left at 2400 that shows 1 second below.
  EXPECT_EQ(Countdown(), "剩余 2 秒");
  Wait(1500);  // A would have ended by now
  EXPECT_EQ(Countdown(), "剩余 1 秒");
  // The clock goes from 2400 to 2900 ms, past B's end at 2800. A's own end would have come at
  // 2500, and the list below has no completion, skip or close for A.
  Wait(500);
  EXPECT_EQ(Countdown(), "播放完毕");
  EXPECT_EQ(calls, (std::vector<std::string>{"A loaded", "A show", "A cached", "A cached ad", "B loaded", "B show",
                                             "B cached", "B cached ad", "B complete", "B verify true 1 奖励",
                                             "B arrived true"}));
  EXPECT_EQ(sdk.LoadCount(), 2);
  EXPECT_EQ(sdk.UndisposedAdCount(), 1);
  // Disposing the ad on show also takes its window away, without a press on the button.
  held->Dispose();
  EXPECT_FALSE(WindowShown());
  EXPECT_EQ(sdk.UndisposedAdCount(), 0);
}

TEST_F(RewardVideoSdkTest, TheWindowLiesAboveEveryScreenAndTakesEveryPressButItsCloseButton) {
  auto& screen = e.GetScene().Root().AddChild("Canvas");
  screen.AddComponent<engine::Image>();
  int pressed = 0;
  screen.AddComponent<engine::Button>().AddListener([&] { ++pressed; });
  // A load that never ends keeps the window up until it is closed, so the round does not depend on
  // timing.
  sdk.Outcomes().videos = VideoOutcome{Load::Never, 0, "", 0, 1, End::Verified};
  // The second round runs after another screen was added, which shows that the window comes out on
  // top again and not only the first time.
  for (int round = 0; round < 2; ++round) {
    Request();
    Wait(5);
    ASSERT_TRUE(WindowShown());
    engine::PointerInput pointer(e.GetScene());
    // Near two opposite corners and in the middle of an area of 1080 by 1920, so a window that
    // left an edge open would let a press through.
    for (engine::Vec2 at : {engine::Vec2{5, 5}, engine::Vec2{540, 960}, engine::Vec2{1075, 1915}}) {
      pointer.Tap(at);
      engine::GameObject* hit = engine::Raycaster::Hit(e.GetScene(), at);
      ASSERT_TRUE(hit);
      EXPECT_EQ(hit->Path().rfind("PlatformLayer/RewardVideo", 0), 0u) << hit->Path();
    }
    EXPECT_EQ(pressed, 0);
    // The close button must be reachable itself, or the window that blocks the rest could not be
    // dismissed.
    EXPECT_TRUE(engine::Raycaster::WouldReceiveClick(e.GetScene(), *Window()->Find("CloseBtn")));
    PressClose();
    EXPECT_FALSE(WindowShown());
    // A screen made after the first video is still below the next one.
    e.GetScene().Root().AddChild("LaterScreen").AddComponent<engine::Image>();
  }
}

TEST_F(RewardVideoSdkTest, EveryStepIsLoggedAndAGoneSdkCallsNothing) {
  auto sink = std::make_shared<engine::CaptureSink>();
  engine::Log::AddSink(sink);
  sdk.Outcomes().videos = VideoOutcome{Load::Ok, 0, "", 100, 1, End::Verified};
  sdk.RequestPermissionIfNecessary();
  Request();
  // 100 ms of loading and 1000 of playing end at 1100, so the reward is logged before the press.
  Wait(1200);
  PressClose();
  engine::Log::RemoveSink(sink);
  for (const char* step : {"permissions requested", "requested", "loaded", "shown", "completed", "reward verified", "closed"})
    EXPECT_TRUE(sink->Contains(engine::LogType::Log, std::string("[Platform] reward video: ") + step)) << step;
  EXPECT_EQ(sdk.PermissionRequestCount(), 1);

  calls.clear();
  // Emptied so the loader below has no earlier ad to dispose, and what happens next concerns the
  // second SDK alone.
  held.reset();
  {
    // An SDK with its own window, destroyed at the end of the block.
    RewardVideoSdk own(std::make_shared<engine::platform::RewardVideoWindow>());
    own.Outcomes().videos = VideoOutcome{Load::Ok, 0, "", 100, 1, End::Verified};
    own.CreateAdNative()->LoadRewardVideoAd({}, std::make_shared<Loader>(*this, held, ""), true);
    // Stops at 50 ms, halfway through loading, so the SDK goes away with a request still open.
    Wait(50);
  }
  // Well past the 1100 ms at which the video would have ended; an open request must not call its
  // listener once the SDK is gone.
  Wait(2000);
  EXPECT_TRUE(calls.empty());
  EXPECT_FALSE(WindowShown());
}

}  // namespace
