/*
 * Forwards load, show and dispose calls to the current playback, which each load replaces, and
 * ignores loads and shows once disposed.
 */
#include "engine/platform/PlatformRewardVideoAd.h"

#include "engine/log/Log.h"

namespace engine::platform {

void PlatformRewardVideoAd::Load() {
  if (disposed_) {
    Log::Info("[Platform] platform ad: load ignored: the ad is disposed");
    return;
  }
  // The old playback is disposed before its replacement starts, so the two loads do not overlap.
  if (playback_ && !playback_->Ended()) playback_->Dispose();
  playback_ = startLoad_();
}

void PlatformRewardVideoAd::Show() {
  if (disposed_ || !playback_) {
    Log::Info("[Platform] platform ad: show ignored: the ad is disposed or was never loaded");
    return;
  }
  playback_->Show();
}

void PlatformRewardVideoAd::Dispose() {
  if (disposed_) return;
  disposed_ = true;
  if (playback_) playback_->Dispose();
}

}  // namespace engine::platform
