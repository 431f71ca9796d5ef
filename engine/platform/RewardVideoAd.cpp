/*
 * Passes show and dispose on to the playback and carries its events to the interaction listener.
 * The playback has to be set before either call, as it is used without a null test; a missing
 * listener just means that events are dropped.
 */
#include "engine/platform/RewardVideoAd.h"

#include "engine/log/Log.h"
#include "engine/platform/ListenerThread.h"

namespace engine::platform {

void RewardVideoAd::SetRewardAdInteractionListener(std::shared_ptr<RewardAdInteractionListener> listener,
                                                   bool callbackOnMainThread) {
  interaction_ = std::move(listener);
  interactionOnMainThread_ = callbackOnMainThread;
}

void RewardVideoAd::ShowRewardVideoAd() {
  if (disposed_) {
    Log::Info("[Platform] reward video: show ignored: the ad is disposed");
    return;
  }
  playback_->Show();
}

void RewardVideoAd::Dispose() {
  if (disposed_) return;
  disposed_ = true;
  playback_->Dispose();
}

void RewardVideoAd::Interact(const std::function<void(RewardAdInteractionListener&)>& call) const {
  if (!interaction_) return;
  // This copy holds the listener during the call, so a callback that sets another one does not
  // destroy the object it is running in.
  std::shared_ptr<RewardAdInteractionListener> listener = interaction_;
  ListenerThread::Call(interactionOnMainThread_, [&] { call(*listener); });
}

}  // namespace engine::platform
