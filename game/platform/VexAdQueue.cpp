// The queue of preloaded reward videos: loads that cache their ad instead of showing it, the ageing
// of the cache, and the showing of its first ad.
#include "engine/app/App.h"
#include "engine/log/Log.h"
#include "engine/tasks/Wait.h"
#include "game/platform/VexAd.h"

namespace Sys {
namespace {

constexpr auto kCachedLife = std::chrono::hours(1);

}  // namespace

using engine::platform::RewardVideoAd;

// Takes at most one step per call: nothing while the lock is held, a load for an empty queue, or
// one drop. When a drop empties the queue, the replacement load waits for the next call.
void VexAd::CheckADLife() {
  if (_loadLock) return;
  if (_ads.empty()) return LoadRewardAdInQueue();
  // Loaded ads are appended, so the first one is the oldest and the only one that needs testing.
  // An ad aged exactly one hour is kept.
  if (engine::App::Current().Now() - _ads.front().CreateTime > kCachedLife) {
    _ads.front().RewardVideoAd->Dispose();
    _ads.erase(_ads.begin());
  }
}

void VexAd::LoadRewardAdInQueue() {
  // Taken before the request, so that a listener call made during it can free the lock; set
  // afterwards, it would stay held.
  _loadLock = true;
  const engine::platform::RewardAdSlot slot = Slot();
  AdNative()->LoadRewardVideoAd(slot, std::make_shared<RewardVideoAdQueueListener>(), callbackOnMainThread);
}

engine::Routine VexAd::ShowAd() {
  // With a cached ad the lock stays held for the whole showing, until its close or play error
  // calls DropFirstCached. Meanwhile CheckADLife cannot age out the ad on screen.
  _loadLock = true;
  if (_ads.empty()) {
    LoadRewardAdInQueue();
    // The load's calls come on the main thread: wait frame by frame until it has ended.
    while (_loadLock) co_await engine::NextFrame();
  }
  // Tested again because a failed load also frees the lock and ends the wait, leaving the queue
  // empty.
  if (_ads.empty()) {
    engine::Log::Warning("没有缓存的广告, 无法播放");
    co_return;
  }
  _ads.front().RewardVideoAd->ShowRewardVideoAd();
}

void VexAd::DropFirstCached() {
  _loadLock = true;
  if (!_ads.empty()) {
    _ads.front().RewardVideoAd->Dispose();
    _ads.erase(_ads.begin());
  }
  // Freed even when the queue was empty, since this is what releases the lock ShowAd took.
  _loadLock = false;
}

void VexAd::RewardVideoAdQueueListener::OnError(int, const std::string& message) {
  // Ends the wait in ShowAd. No end payload goes out, as no video was shown.
  _loadLock = false;
  engine::Log::Error("OnRewardError: {}  on main thread: {}", message, OnMainThread());
}

void VexAd::RewardVideoAdQueueListener::OnRewardVideoAdLoad(const std::shared_ptr<RewardVideoAd>& ad) {
  LogLoaded(*ad);
  ad->SetRewardAdInteractionListener(std::make_shared<RewardAdQueueInteractionListener>(), callbackOnMainThread);
  // Appended before the lock is freed, because ShowAd looks for the ad as soon as it sees the lock
  // open.
  _ads.push_back({ad, engine::App::Current().Now()});
  _loadLock = false;
}

void VexAd::RewardVideoAdQueueListener::OnRewardVideoCached() {
  _loadLock = false;
  engine::Log::Info("OnRewardVideoCached  on main thread: {}", OnMainThread());
}

void VexAd::RewardVideoAdQueueListener::OnExpressRewardVideoAdLoad(const std::shared_ptr<RewardVideoAd>&) {
  _loadLock = false;
}

void VexAd::RewardVideoAdQueueListener::OnRewardVideoCached(const std::shared_ptr<RewardVideoAd>&) {
  engine::Log::Info("OnRewardVideoCached RewardVideoAd ad on main thread: {}", OnMainThread());
}

// Replaces the base close, which would dispose the single request's _rewardVideoAd; the ad shown
// here is the first of _ads. The end payload still follows the shared _ended rule.
void VexAd::RewardAdQueueInteractionListener::OnAdClose() {
  engine::Log::Info("rewardVideoAd close  on main thread: {}", OnMainThread());
  DropFirstCached();
  EndAtClose();
}

void VexAd::RewardAdQueueInteractionListener::OnVideoError() {
  engine::Log::Error("rewardVideoAd error  on main thread: {}", OnMainThread());
  // Sends the unverified end but, unlike the base class, no payload for the error window.
  End(false);
  DropFirstCached();
}

}  // namespace Sys
