#pragma once
#include <filesystem>

#include "engine/platform/AntiAddictionOutcomes.h"
#include "engine/platform/LeaderboardOutcomes.h"
#include "engine/platform/PlatformAdOutcomes.h"
#include "engine/platform/RewardVideoOutcomes.h"
#include "engine/platform/SignInOutcomes.h"

namespace engine::platform {

// What every platform stand-in answers. Made by default, everything succeeds; `game --platform
// FILE` reads them from a JSON file whose keys settings/README.md lists.
struct Outcomes {
  SignInOutcomes signIn;
  LeaderboardOutcomes leaderboard;
  AntiAddictionOutcomes antiAddiction;
  RewardVideoOutcomes rewardVideo;
  PlatformAdOutcomes platformAd;

  // Throws PlatformFileError naming the file and the key path of a malformed file, an unknown key
  // or a bad value.
  static Outcomes Load(const std::filesystem::path& file);
};

}  // namespace engine::platform
