// The listeners of a reward-video request: its load, and the shown ad.
#include "engine/log/Log.h"
#include "game/platform/VexAd.h"

namespace Sys {

using engine::platform::RewardVideoAd;

// A failed load has no shown ad and so no interaction listener to send the end. It is sent
// directly here, without passing through any _ended flag.
void VexAd::RewardVideoAdListener::OnError(int, const std::string& message) {
  SendEnd(false);
  const std::string text = "OnRewardError: " + message + "  on main thread: " + OnMainThread();
  SendError(text, engine::LogType::Error);
  engine::Log::Error("{}", text);
}

void VexAd::RewardVideoAdListener::OnRewardVideoAdLoad(const std::shared_ptr<RewardVideoAd>& ad) {
  LogLoaded(*ad);
  // Set before the ad is shown, so that no call of the showing is missed. Each ad gets a new
  // listener, whose _ended starts false.
  ad->SetRewardAdInteractionListener(std::make_shared<RewardAdInteractionListener>(), callbackOnMainThread);
  // An ad of an earlier request that loads later is let go first, so none stays undisposed.
  if (_rewardVideoAd && _rewardVideoAd != ad) _rewardVideoAd->Dispose();
  // Stored before the showing, because OnAdClose disposes the ad through this field. If A is held
  // and B loads, A is disposed and B takes its place; if A itself is reported again, the
  // inequality test above spares it.
  _rewardVideoAd = ad;
  ad->ShowRewardVideoAd();
}

void VexAd::RewardVideoAdListener::OnRewardVideoCached() {
  engine::Log::Info("OnRewardVideoCached  on main thread: {}", OnMainThread());
}

void VexAd::RewardVideoAdListener::OnExpressRewardVideoAdLoad(const std::shared_ptr<RewardVideoAd>&) {}

void VexAd::RewardVideoAdListener::OnRewardVideoCached(const std::shared_ptr<RewardVideoAd>&) {
  engine::Log::Info("OnRewardVideoCached RewardVideoAd ad on main thread: {}", OnMainThread());
}

void VexAd::RewardAdInteractionListener::End(bool verified) {
  // Set before the broadcast, so a close that arrives while the handlers run already finds the
  // video ended.
  _ended = true;
  SendEnd(verified);
}

void VexAd::RewardAdInteractionListener::EndAtClose() {
  // After End(true) from a verify call the close sends nothing more; with no earlier end it sends
  // one with false.
  if (!_ended) End(false);
}

void VexAd::RewardAdInteractionListener::OnAdShow() {
  engine::Log::Info("rewardVideoAd show  on main thread: {}", OnMainThread());
}

void VexAd::RewardAdInteractionListener::OnAdVideoBarClick() {
  engine::Log::Info("rewardVideoAd bar click  on main thread: {}", OnMainThread());
}

void VexAd::RewardAdInteractionListener::OnAdClose() {
  engine::Log::Info("rewardVideoAd close  on main thread: {}", OnMainThread());
  // Empty if a new request has already let the ad go. Clearing it before EndAtClose means that a
  // handler which asks for another video right away finds no old ad to dispose.
  if (_rewardVideoAd) {
    _rewardVideoAd->Dispose();
    _rewardVideoAd.reset();
  }
  EndAtClose();
}

// Reaching the last frame pays nothing; the end payload waits for the verify call or the close.
void VexAd::RewardAdInteractionListener::OnVideoComplete() {
  engine::Log::Info("rewardVideoAd complete  on main thread: {}", OnMainThread());
}

void VexAd::RewardAdInteractionListener::OnVideoSkip() {
  engine::Log::Info("rewardVideoAd skip  on main thread: {}", OnMainThread());
}

void VexAd::RewardAdInteractionListener::OnVideoError() {
  const std::string text = "rewardVideoAd error  on main thread: " + OnMainThread();
  engine::Log::Error("{}", text);
  // Marks the video as ended, so a later close adds no second end. The ad stays held until that
  // close or the next request.
  End(false);
  SendError(text, engine::LogType::Error);
}

void VexAd::RewardAdInteractionListener::OnRewardVerify(bool rewardVerify, int rewardAmount,
                                                       const std::string& rewardName, int, float) {
  engine::Log::Info("rewardVideoAd verify:{} amount:{} name:{} on main thread: {}", Text(rewardVerify), rewardAmount,
                    rewardName, OnMainThread());
  // A verify call with false also counts as the end. The amount and name are only logged, so
  // handlers learn just whether the reward was verified.
  End(rewardVerify);
}

// Only logged: the end payload depends on OnRewardVerify, not on this call.
void VexAd::RewardAdInteractionListener::OnRewardArrived(bool isRewardValid, int rewardType,
                                                        const std::string& extraInfo) {
  engine::Log::Info("OnRewardArrived verify:{} rewardType:{} extraInfo:{} on main thread: {}", Text(isRewardValid),
                    rewardType, extraInfo, OnMainThread());
}

}  // namespace Sys
