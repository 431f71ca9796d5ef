#pragma once
#include <chrono>
#include <filesystem>
#include <functional>

#include "engine/core/CurrentInstance.h"
#include "engine/platform/AntiAddictionKit.h"
#include "engine/platform/LeaderboardService.h"
#include "engine/platform/Outcomes.h"
#include "engine/platform/PlatformAdSdk.h"
#include "engine/platform/PlatformSettings.h"
#include "engine/platform/RewardVideoSdk.h"
#include "engine/platform/RewardVideoWindow.h"
#include "engine/platform/SignInService.h"

namespace engine::platform {

// The local stand-ins of the game platform, made together and reachable like the assets: the save
// folder they keep their files in, the settings of the build they are started with, the outcomes
// they answer with, the sign-in service, the leaderboard, the anti-addiction kit, and the two ad
// SDKs (reward-video and platform ad) sharing one reward-video window.
class Platform : public CurrentInstance<Platform> {
 public:
  struct Options {
    std::filesystem::path saveFolder;    // empty: the stand-ins keep their files in memory
    std::filesystem::path settingsFile;  // empty: no settings (every value empty)
    std::filesystem::path outcomesFile;  // empty: everything succeeds
    // Stamps the names of files copied aside; the real clock when empty.
    std::function<std::chrono::system_clock::time_point()> clock;
    SignInService::OpenidMaker makeOpenid;  // random when empty
  };

  // Reads the settings and outcomes files; a PlatformFileError names the file and key of a fault.
  explicit Platform(Options options);
  ~Platform();

  static Platform& Current();
  static bool HasCurrent();

  const std::filesystem::path& SaveFolder() const { return saveFolder_; }
  const PlatformSettings& Settings() const { return settings_; }
  LeaderboardService& GetLeaderboard() { return leaderboard_; }
  SignInService& SignIn() { return signIn_; }
  AntiAddictionKit& AntiAddiction() { return antiAddiction_; }
  RewardVideoSdk& RewardVideo() { return rewardVideo_; }
  PlatformAdSdk& PlatformAd() { return platformAd_; }
  RewardVideoWindow& VideoWindow() { return *videoWindow_; }

 private:
  Platform(Options options, Outcomes outcomes);

  std::filesystem::path saveFolder_;
  PlatformSettings settings_;
  LeaderboardService leaderboard_;
  SignInService signIn_;
  AntiAddictionKit antiAddiction_;
  std::shared_ptr<RewardVideoWindow> videoWindow_;
  RewardVideoSdk rewardVideo_;
  PlatformAdSdk platformAd_;
};

}  // namespace engine::platform
