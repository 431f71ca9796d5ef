#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/log/CaptureSink.h"
#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "game/events/AdEvents.h"
#include "game/events/EventManager.h"
#include "game/platform/AdSys.h"
#include "tests/engine/platform/AdRecorder.h"
#include "tests/engine/platform/DevSettings.h"

struct PlatformAdCase;

// A line written through ShowText at the fixtures' start time.
inline std::string Shown(const std::string& content) {
  return "[Lumen:QuilloAd] " + content + " | Time: 2026/1/5 9:07";
}

// What the tests of the platform ad SDK's two set-ups share: the engine on 1 ms frames with the
// development settings, a wall clock the test sets (local time), the log, and the end payloads.
class PlatformAdTest : public ::testing::Test, public AdRecorder {
 protected:
  using VideoOutcome = engine::platform::VideoOutcome;
  using Start = engine::platform::PlatformAdOutcomes::Start;

  PlatformAdTest() : AdRecorder(Options(&now)) {
    EventManager::ResetForTests();
    Sys::AdSys::ResetForTests();
    engine::Log::AddSink(log);
    engine::Log::AddSink(whole);
    EventManager::Register(this, &PlatformAdTest::OnEnd);
  }
  ~PlatformAdTest() override {
    engine::Log::RemoveSink(log);
    engine::Log::RemoveSink(whole);
    Sys::AdSys::ResetForTests();
    EventManager::ResetForTests();
  }

  // A local date and time.
  static std::chrono::system_clock::time_point Local(int year, int month, int day, int hour, int minute) {
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = 30;
    tm.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&tm));
  }

  engine::platform::PlatformAdSdk& Sdk() { return e.GetPlatform().PlatformAd(); }
  const engine::platform::PlatformSettings& Settings() { return e.GetPlatform().Settings(); }
  // The game's own lines since the last call, errors marked "E ", the stand-in's left out.
  std::vector<std::string> Lines() {
    std::vector<std::string> lines;
    for (const auto& line : log->Take())
      if (line.message.rfind("[Platform]", 0) != 0)
        lines.push_back((line.type == engine::LogType::Error ? "E " : "") + line.message);
    return lines;
  }
  // The SDK was started with this account, in the order the configuration lists its values.
  void ExpectStartedWith(const engine::platform::PlatformAdAccount& account, const char* mediaName,
                         const char* channel, const std::string& clientId) {
    const auto& c = Sdk().Config();
    EXPECT_EQ(std::tie(c.mediaId, c.mediaName, c.mediaKey, c.debugLog, c.mediaVersion, c.channel, c.clientId),
              std::make_tuple(account.mediaID, std::string(mediaName), account.mediaKey, true, std::string("1"),
                              std::string(channel), clientId));
  }
  // The latest request: nine rewards of this ad space.
  void ExpectRequested(const std::string& adSpaceId, const char* rewardName) {
    ASSERT_TRUE(Sdk().LastRequest());
    const auto& r = *Sdk().LastRequest();
    EXPECT_EQ(std::tie(r.adSpaceId, r.rewardName, r.rewardCount), std::make_tuple(adSpaceId, std::string(rewardName), 9));
  }
  void Videos(std::vector<VideoOutcome> videos) {
    Sdk().Outcomes().videos = engine::platform::OutcomeList<VideoOutcome>(std::move(videos));
  }
  // Plays one case through `load` and checks its lines; the end payloads are left in `ends`.
  void Play(const PlatformAdCase& c, const std::function<void()>& load);
  // Whole log so far, the stand-in's lines included, holds none of the settings' values.
  void ExpectNoSettingInLog() {
    const auto& s = Settings();
    const std::string values[] = {s.clientID,           s.clientToken,        s.serverURL,
                                  s.testAd.mediaID,     s.testAd.mediaKey,    s.testAd.clientID,
                                  s.testAd.adSpaceID,   s.releaseAd.mediaID,  s.releaseAd.mediaKey,
                                  s.releaseAd.adSpaceID};
    const auto lines = whole->Lines();
    ASSERT_FALSE(lines.empty());
    for (const auto& value : values) {
      ASSERT_FALSE(value.empty());
      for (const auto& line : lines) EXPECT_EQ(line.message.find(value), std::string::npos) << line.message;
    }
  }
  void OnEnd(const Event::Ad::AdPlayEndEvent& end) { ends.push_back(end.End); }

  std::chrono::system_clock::time_point now = Local(2026, 1, 5, 9, 7);
  std::shared_ptr<engine::CaptureSink> log = std::make_shared<engine::CaptureSink>();
  std::shared_ptr<engine::CaptureSink> whole = std::make_shared<engine::CaptureSink>();  // never taken
  std::vector<bool> ends;

 private:
  static engine::Engine::Options Options(const std::chrono::system_clock::time_point* now) {
    engine::Engine::Options o;
    o.platform.settingsFile = DevPlatformSettings();
    o.app.now = [now] { return *now; };
    return o;
  }
};

// How each video goes, what either owner logs for it and what an owner that reports ends sends.
struct PlatformAdCase {
  const char* name;
  engine::platform::VideoOutcome video;
  double closeAtMs;  // after the load was asked for, when the window still shows
  std::vector<std::string> lines;
  std::vector<bool> ends;
};

inline std::vector<PlatformAdCase> PlatformAdCases() {
  using V = engine::platform::VideoOutcome;
  auto with = [](V::End end) { return V{V::Load::Ok, 0, "", 500, 3, end}; };
  auto shown = [](const std::string& content) { return Shown("[Lumen::AD] RewardVideo " + content); };
  const std::vector<std::string> played{
      Shown("RewardVideo素材 Load 完毕! ad != null: True Thread On MainThread: True"), shown("OnAdShow"),
      Shown("RewardVideo素材 Cached 完毕! ad != null: True Thread On MainThread: True")};
  auto then = [&played](std::vector<std::string> rest) {
    rest.insert(rest.begin(), played.begin(), played.end());
    return rest;
  };
  return {
      {"verified", with(V::End::Verified), 3700,
       then({shown("OnVideoComplete"),
             shown("OnRewardVerify rewardVerify: True rewardAmount: 1 rewardName: 奖励 code: 0 msg: "),
             shown("OnAdClose")}),
       {true}},
      {"unverified", with(V::End::Unverified), 3700,
       then({shown("OnVideoComplete"),
             shown("OnRewardVerify rewardVerify: False rewardAmount: 1 rewardName: 奖励 code: 1 msg: 奖励未通过校验"),
             shown("OnAdClose")}),
       {false}},
      {"play error", with(V::End::PlayError), 3700, then({shown("OnVideoError"), shown("OnAdClose")}), {false}},
      {"skipped", with(V::End::Verified), 1200, then({shown("OnSkippedVideo"), shown("OnAdClose")}), {false}},
      {"silent", with(V::End::Silent), 3700, then({shown("OnVideoComplete"), shown("OnAdClose")}), {false}},
      {"load error", V{V::Load::Error, 40001, "没有可用的广告", 500, 3, V::End::Verified}, 3700,
       {"E 加载激励视频错误! 错误 code: 40001 message: 没有可用的广告"}, {}},
      {"load error without message", V{V::Load::Error, 40002, "", 500, 3, V::End::Verified}, 3700,
       {"E 加载激励视频错误! 错误 code: 40002 message: NULL"}, {}},
      {"closed while loading", with(V::End::Verified), 200,
       {"E 加载激励视频错误! 错误 code: 80005 message: 广告加载中被关闭"}, {false}},
  };
}

inline void PlatformAdTest::Play(const PlatformAdCase& c, const std::function<void()>& load) {
  Videos({c.video});
  ends.clear();
  load();
  Wait(c.closeAtMs);
  if (WindowShown()) PressClose();
  Wait(50);
  EXPECT_FALSE(WindowShown());
  EXPECT_EQ(Lines(), c.lines);
}
