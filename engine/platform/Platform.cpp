#include "engine/platform/Platform.h"

#include <stdexcept>

namespace engine::platform {

// options is copied, not moved, because the second argument reads it too and the two may be
// evaluated in either order.
Platform::Platform(Options options)
    : Platform(options, options.outcomesFile.empty() ? Outcomes{} : Outcomes::Load(options.outcomesFile)) {}

// Members are initialised in declaration order, so videoWindow_ has to be declared before the two
// ad SDKs that share it.
Platform::Platform(Options options, Outcomes outcomes)
    : saveFolder_(options.saveFolder),
      settings_(options.settingsFile.empty() ? PlatformSettings{} : PlatformSettings::Load(options.settingsFile)),
      leaderboard_(options.saveFolder, std::move(outcomes.leaderboard), options.clock),
      signIn_(ProfileFile(options.saveFolder, options.clock), std::move(options.makeOpenid)),
      videoWindow_(std::make_shared<RewardVideoWindow>()), rewardVideo_(videoWindow_), platformAd_(videoWindow_) {
  signIn_.Outcomes() = std::move(outcomes.signIn);
  antiAddiction_.Outcomes() = std::move(outcomes.antiAddiction);
  rewardVideo_.Outcomes() = std::move(outcomes.rewardVideo);
  platformAd_.Outcomes() = std::move(outcomes.platformAd);
}

Platform::~Platform() = default;

Platform& Platform::Current() {
  if (!CurrentOrNull()) throw std::logic_error("no game platform is installed");
  return *CurrentOrNull();
}

bool Platform::HasCurrent() { return CurrentOrNull() != nullptr; }

}  // namespace engine::platform
