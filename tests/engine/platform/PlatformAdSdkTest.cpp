/*
 * Drives the platform ad SDK of a test engine from start to reward and checks the calls its
 * listeners get. The fixture is also the AdRecorder, so listeners, window helpers and the waiting
 * all work on one shared list of calls and one clock. A test sets the outcomes first, then starts
 * the SDK, loads an ad and waits; the load listener attaches the interaction listener and shows
 * the ad at once. Starting comes before loading, since a load without a started SDK ends in an
 * error.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/log/CaptureSink.h"
#include "engine/log/Log.h"
#include "engine/platform/PlatformAdSdk.h"
#include "engine/platform/PlatformError.h"
#include "tests/engine/platform/AdRecorder.h"

namespace {

using engine::platform::AdPrivacy;
using engine::platform::PlatformAdConfig;
using engine::platform::PlatformAdSdk;
using engine::platform::PlatformError;
using engine::platform::PlatformRewardVideoAd;
using engine::platform::VideoOutcome;
using Ad = std::shared_ptr<PlatformRewardVideoAd>;

// Well formed in each field the first test spoils: 7 digits for the media id, 32 + 32 = 64 letters
// for the key, and 10 letters + 8 digits = 18 characters for the client id.
const PlatformAdConfig kConfig{"1234567", "雾岭", std::string(32, 'a') + std::string(32, 'Z'), true, "1", "测试渠道",
                               "abcdefghij01234567"};

// Puts the kind of the ad it was given in front of each note, so the expected lists also prove
// that the calls pass the ad along.
class Interaction : public engine::platform::PlatformRewardVideoInteractionListener {
 public:
  explicit Interaction(AdRecorder& r) : r_(r) {}
  void OnAdShow(const Ad& ad) override { r_.Note(ad->Kind() + " show"); }
  void OnAdClose(const Ad& ad) override { r_.Note(ad->Kind() + " close"); }
  void OnVideoComplete(const Ad& ad) override { r_.Note(ad->Kind() + " complete"); }
  void OnVideoError(const Ad& ad) override { r_.Note(ad->Kind() + " error"); }
  void OnRewardVerify(const Ad& ad, bool verify, int amount, const std::string& name, int code,
                      const std::string& msg) override {
    // Joins all five values with spaces: a refused reward of amount 1, name 奖励, code 1 and message
    // 奖励未通过校验 is noted as "RewardVideo verify false 1 奖励 1 奖励未通过校验".
    r_.Note(ad->Kind() + " verify " + (verify ? "true " : "false ") + std::to_string(amount) + " " + name + " " +
            std::to_string(code) + " " + msg);
  }
  void OnSkippedVideo(const Ad& ad) override { r_.Note(ad->Kind() + " skipped"); }

 private:
  AdRecorder& r_;
};

// Plays a loaded ad at once, as the game does.
class Loader : public engine::platform::PlatformRewardVideoLoadListener {
 public:
  explicit Loader(AdRecorder& r) : r_(r) {}
  // A null ad gets a note of its own, so passing none would show up as a difference in the list
  // instead of a crash.
  void OnRewardVideoAdCached(const Ad& ad) override { r_.Note(ad ? "cached" : "cached null"); }
  void OnRewardVideoAdLoad(const Ad& ad) override {
    r_.Note("loaded");
    // Attached before Show, because the show call arrives during Show: "RewardVideo show" is noted
    // ahead of "cached".
    ad->SetInteractionListener(std::make_shared<Interaction>(r_));
    ad->Show();
  }
  void OnError(int code, const std::string& message) override { r_.Note("load error " + std::to_string(code) + " " + message); }

 private:
  AdRecorder& r_;
};

class PlatformAdSdkTest : public ::testing::Test, public AdRecorder {
 protected:
  // Returns right after asking for the load; the outcome arrives only as the test waits. The
  // caller keeps the ad and disposes it where the count of undisposed ads matters.
  Ad LoadOne() {
    Ad ad = sdk.CreateRewardVideoAd({"7654321", "测试版本广告位", 9});
    ad->SetLoadListener(std::make_shared<Loader>(*this));
    ad->Load();
    return ad;
  }
  // Members are set up after the base classes, so the recorder's engine already exists when this
  // reference is taken.
  PlatformAdSdk& sdk = e.GetPlatform().PlatformAd();
};

TEST_F(PlatformAdSdkTest, ABadAccountValueIsRefusedByNameWithoutItsValue) {
  struct Case {
    std::string PlatformAdConfig::*member;
    std::string value;
    std::string setting;
  };
  // The values are wrong in length or in characters: 6 digits, then 7 characters with a letter; 63
  // letters, then 64 characters with a hyphen; and a client id of the right length in capitals.
  const Case cases[] = {
      {&PlatformAdConfig::mediaId, "123456", "mediaId"},
      {&PlatformAdConfig::mediaId, "123456x", "mediaId"},
      {&PlatformAdConfig::mediaKey, std::string(63, 'k'), "mediaKey"},
      {&PlatformAdConfig::mediaKey, std::string(63, 'k') + "-", "mediaKey"},
      {&PlatformAdConfig::clientId, "ABCDEFGHIJ01234567", "clientId"},
  };
  for (const Case& c : cases) {
    // A fresh copy for each case leaves exactly one field wrong, so the setting named in the
    // message can only be that one.
    PlatformAdConfig config = kConfig;
    config.*c.member = c.value;
    try {
      sdk.Start(config, {});
      // Notes the failure and goes on, so the remaining cases still run.
      ADD_FAILURE() << c.value << " started";
    } catch (const PlatformError& error) {
      EXPECT_EQ(error.Code(), PlatformError::kInvalidSetting);
      EXPECT_EQ(error.Message().rfind(c.setting + " must be", 0), 0u) << error.Message();
      // The refused value must not appear in the message, so account values do not leak through
      // errors.
      EXPECT_EQ(error.Message().find(c.value), std::string::npos);
    }
  }
  EXPECT_FALSE(sdk.IsStarted());
}

TEST_F(PlatformAdSdkTest, TheStartTakesItsTimeOrNeverEndsAndALoadBeforeItFails) {
  using Start = engine::platform::PlatformAdOutcomes::Start;
  // One item is used per Start: the first call never completes, however long the wait, and the
  // second succeeds after startMs.
  sdk.Outcomes().start = engine::platform::OutcomeList<Start>({Start::Never, Start::Ok});
  sdk.Outcomes().startMs = 1000;
  AdPrivacy privacy;
  privacy.canUseLocation = false;
  privacy.imei = "";
  sdk.Start(kConfig, privacy);
  Wait(5000);
  EXPECT_FALSE(sdk.IsStarted());
  Ad early = LoadOne();
  // The window opens at once even for a load that is bound to fail, and closes when the error is
  // delivered shortly after.
  EXPECT_TRUE(WindowShown());
  Wait(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"load error 80004 广告SDK未启动"}));
  EXPECT_FALSE(WindowShown());

  sdk.Start(kConfig, privacy);
  // 999 ms is just short of the 1000 set above, and 2 more make 1001, so the start falls between
  // the two checks.
  Wait(999);
  EXPECT_FALSE(sdk.IsStarted());
  Wait(2);
  EXPECT_TRUE(sdk.IsStarted());
  EXPECT_EQ(sdk.Config().channel, "测试渠道");
  EXPECT_FALSE(sdk.Privacy().canUseLocation);
  EXPECT_EQ(sdk.Privacy().imei, std::optional<std::string>(""));
}

TEST_F(PlatformAdSdkTest, AVideoPlaysInTheWindowAndItsCallsNameTheAdAndComeOnTheMainThread) {
  sdk.Outcomes().startMs = 0;
  // With a start time of 0 the SDK is started when this call returns, with no waiting in between.
  sdk.Start(kConfig, {});
  ASSERT_TRUE(sdk.IsStarted());
  // The fields are load state, error code, error message, load time in ms, length in seconds, and
  // end. The two videos go to the two loads in order.
  sdk.Outcomes().videos = engine::platform::OutcomeList<VideoOutcome>(
      {VideoOutcome{VideoOutcome::Load::Ok, 0, "", 500, 2, VideoOutcome::End::Unverified},
       VideoOutcome{VideoOutcome::Load::Ok, 0, "", 500, 2, VideoOutcome::End::Verified}});
  Ad first = LoadOne();
  EXPECT_EQ(Countdown(), "加载中");
  // Loading takes 500 ms and playing 2000, so the video is over at 2500 and the window waits to be
  // closed.
  Wait(2600);
  EXPECT_EQ(Countdown(), "播放完毕");
  PressClose();
  // The recorder adds "(other thread)" to calls from elsewhere, so exact equality also proves the
  // main thread. The verify call gives amount 1 and 奖励 although the request asked for 9 of another
  // name; the request itself is checked below.
  EXPECT_EQ(calls, (std::vector<std::string>{"loaded", "RewardVideo show", "cached", "RewardVideo complete",
                                             "RewardVideo verify false 1 奖励 1 奖励未通过校验", "RewardVideo close"}));
  ASSERT_TRUE(sdk.LastRequest());
  EXPECT_EQ(sdk.LastRequest()->rewardCount, 9);
  EXPECT_EQ(sdk.LastRequest()->rewardName, "测试版本广告位");

  calls.clear();
  // Disposed before the second load, so that exactly one undisposed ad is left at the end.
  first->Dispose();
  Ad second = LoadOne();
  Wait(1000);
  // Pressed 1000 ms after the request, with 500 of the 2000 ms played. The wait that follows runs
  // past the natural end, to show that a skipped video brings no completion and no reward later.
  PressClose();
  Wait(2000);
  EXPECT_EQ(calls, (std::vector<std::string>{"loaded", "RewardVideo show", "cached", "RewardVideo skipped",
                                             "RewardVideo close"}));
  EXPECT_EQ(sdk.LoadCount(), 2);
  EXPECT_EQ(sdk.UndisposedAdCount(), 1);
  second->Dispose();
  EXPECT_EQ(sdk.UndisposedAdCount(), 0);
}

TEST_F(PlatformAdSdkTest, NoAccountValueReachesTheLog) {
  auto sink = std::make_shared<engine::CaptureSink>();
  engine::Log::AddSink(sink);
  sdk.Outcomes().startMs = 0;
  sdk.Start(kConfig, {});
  sdk.RequestPermissionIfNecessary();
  Ad ad = LoadOne();
  // Long enough for the default video: 500 ms of loading and 15 seconds of playing end at 15500.
  Wait(16000);
  PressClose();
  // Removed before the lines are read, so the sink does not go on collecting from later tests.
  engine::Log::RemoveSink(sink);
  std::string log;
  for (const auto& line : sink->Lines()) log += line.message + "\n";
  for (const char* step : {"start asked (debug log on", "started", "permissions requested", "requested", "loaded",
                           "shown", "completed", "reward verified", "closed"})
    EXPECT_NE(log.find(std::string("[Platform] platform ad: ") + step), std::string::npos) << step << "\n" << log;
  // Covers the account values of the start and also the id that LoadOne puts in its request.
  for (const std::string& secret : {kConfig.mediaId, kConfig.mediaKey, kConfig.clientId, std::string("7654321")})
    EXPECT_EQ(log.find(secret), std::string::npos) << secret;
}

}  // namespace
