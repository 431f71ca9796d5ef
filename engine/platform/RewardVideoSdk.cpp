/*
 * Turns each load request into a RewardVideoPlayback and translates what that playback reports
 * into listener calls. The SDK object owns one shared State; the delayed start and the ad-loading
 * handles hold it weakly, so they do nothing more once the SDK is destroyed. A load draws the next
 * video outcome, builds the ad and its playback, lists the ad in the State and only then requests
 * the video. The playback's steps find their ad again through a weak pointer.
 */
#include "engine/platform/RewardVideoSdk.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Loop.h"
#include "engine/log/Log.h"
#include "engine/platform/ListenerThread.h"
#include "engine/tasks/Wait.h"

namespace engine::platform {
namespace {

constexpr long long kExpiresAfterMs = 30LL * 60 * 1000;
constexpr const char* kName = "reward video";

}  // namespace

// Also the `alive` token of each playback: once the last shared pointer to it goes, the playbacks
// see their SDK as gone.
struct RewardVideoSdk::State {
  explicit State(std::shared_ptr<RewardVideoWindow> w) : window(std::move(w)) {}
  ~State() {
    // Nothing may stay on screen for an SDK that is gone.
    for (auto& ad : ads)
      if (!ad->playback_->Ended()) ad->playback_->Dispose();
  }
  std::shared_ptr<RewardVideoWindow> window;
  RewardVideoOutcomes outcomes;
  AdPrivacy privacy;
  bool started = false;
  std::optional<RewardAdSlot> lastSlot;
  int loads = 0;
  int permissionRequests = 0;
  // Every ad still loading or loaded and not disposed.
  std::vector<std::shared_ptr<RewardVideoAd>> ads;

  // Drops ads that were disposed or whose playback ended before loading. A loaded ad stays listed
  // after its video has closed, until it is disposed, because UndisposedAdCount must still report
  // it. Nothing calls this when an ad ends; the next load or count does the pruning.
  void Forget() {
    ads.erase(std::remove_if(ads.begin(), ads.end(),
                             [](const auto& ad) { return ad->disposed_ || (!ad->loaded_ && ad->playback_->Ended()); }),
              ads.end());
  }
};

RewardVideoSdk::RewardVideoSdk(std::shared_ptr<RewardVideoWindow> window)
    : state_(std::make_shared<State>(std::move(window))) {}

RewardVideoSdk::~RewardVideoSdk() = default;

RewardVideoOutcomes& RewardVideoSdk::Outcomes() { return state_->outcomes; }
bool RewardVideoSdk::Started() const { return state_->started; }
const AdPrivacy& RewardVideoSdk::Privacy() const { return state_->privacy; }
const std::optional<RewardAdSlot>& RewardVideoSdk::LastSlot() const { return state_->lastSlot; }
int RewardVideoSdk::LoadCount() const { return state_->loads; }
int RewardVideoSdk::PermissionRequestCount() const { return state_->permissionRequests; }

// Prunes first, so disposed ads are not counted. Ads still loading are in the list too, hence the
// count by `loaded_` instead of the list's size.
int RewardVideoSdk::UndisposedAdCount() const {
  state_->Forget();
  return static_cast<int>(std::count_if(state_->ads.begin(), state_->ads.end(), [](const auto& ad) { return ad->loaded_; }));
}

void RewardVideoSdk::Start(const AdPrivacy& privacy, StartCallback done) {
  // Checked before anything is stored, so a refused start leaves the earlier privacy answers in
  // place.
  if (!Loop::Current()) throw std::logic_error("the reward-video SDK was started with no loop running");
  state_->privacy = privacy;
  Log::Info("[Platform] reward video: start asked (the stand-in collects nothing)");
  // The outcome is drawn now, not after the delay, so successive starts take their outcomes in the
  // order of the calls.
  Complete(state_, state_->outcomes.start.Next(), std::move(done));
}

// The parameters are taken by value because the coroutine outlives its caller's arguments. An
// empty `failure` means success.
Routine RewardVideoSdk::Complete(std::weak_ptr<State> state, std::optional<std::string> failure, StartCallback done) {
  co_await Delay(kStartMs);
  std::shared_ptr<State> s = state.lock();
  if (!s) co_return;
  // Set before the completion runs, so a completion that asks Started() sees the new answer. A
  // failed restart turns it back to false.
  s->started = !failure;
  Log::Info("[Platform] reward video: {}", failure ? "start failed" : "started");
  // The lambda borrows this coroutine's locals by reference, which relies on Call returning only
  // after the completion has run.
  if (done) ListenerThread::Call(false, [&] { done(!failure, failure.value_or("")); });
}

std::shared_ptr<RewardAdNative> RewardVideoSdk::CreateAdNative() {
  // A handle may outlive the SDK and must not keep it alive; a load through such a handle is
  // logged and its listener hears nothing.
  std::weak_ptr<State> weak = state_;
  Log::Info("[Platform] reward video: ad-loading handle made");
  return std::make_shared<RewardAdNative>(
      [weak](const RewardAdSlot& slot, std::shared_ptr<RewardVideoAdListener> listener, bool onMainThread) {
        std::shared_ptr<State> s = weak.lock();
        if (!s) {
          Log::Info("[Platform] reward video: load ignored: the SDK is gone");
          return;
        }
        Load(s, slot, std::move(listener), onMainThread);
      });
}

void RewardVideoSdk::RequestPermissionIfNecessary() {
  ++state_->permissionRequests;
  Log::Info("[Platform] reward video: permissions requested (none missing)");
}

void RewardVideoSdk::Load(const std::shared_ptr<State>& s, const RewardAdSlot& slot,
                          std::shared_ptr<RewardVideoAdListener> listener, bool onMainThread) {
  s->Forget();
  s->lastSlot = slot;
  ++s->loads;
  // The ad is made before its playback because the steps need a weak pointer to it. A shared one
  // would form a cycle, ad to playback to steps to ad, and none of them would be freed.
  std::shared_ptr<RewardVideoAd> ad(new RewardVideoAd());
  ad->playback_ = std::make_shared<RewardVideoPlayback>(kName, s->outcomes.videos.Next(), s->window,
                                                        StepsOf(ad, std::move(listener), onMainThread), s);
  // The list keeps the ad alive while it loads. Without this entry the ad would die on return and
  // its loaded step would find nobody to tell.
  s->ads.push_back(ad);
  ad->playback_->Request();
}

RewardVideoPlayback::Steps RewardVideoSdk::StepsOf(std::weak_ptr<RewardVideoAd> weakAd,
                                                   std::shared_ptr<RewardVideoAdListener> listener, bool onMainThread) {
  // Each step finds its ad (an ad that is gone calls nothing) and calls its listener.
  auto interact = [weakAd](std::function<void(RewardAdInteractionListener&)> call) {
    return [weakAd, call] {
      if (auto ad = weakAd.lock()) ad->Interact(call);
    };
  };
  RewardVideoPlayback::Steps steps;
  steps.loaded = [weakAd, listener, onMainThread] {
    std::shared_ptr<RewardVideoAd> ad = weakAd.lock();
    if (!ad) return;
    // Set before the listener runs, so that Forget keeps the ad even if its playback ends during
    // these calls.
    ad->loaded_ = true;
    // Game time in milliseconds plus 30 minutes: an ad loaded at 12.5 s gets 12500 + 1800000 =
    // 1812500.
    auto expires = std::llround(Loop::Current()->Time() * 1000) + kExpiresAfterMs;
    ad->mediaInfo_ = {{"expireTimestamp", std::to_string(expires)}, {"materialMetaIsFromPreload", "false"}};
    ListenerThread::Call(onMainThread, [&] {
      listener->OnRewardVideoAdLoad(ad);
      listener->OnRewardVideoCached();
      listener->OnRewardVideoCached(ad);
    });
  };
  // Needs no ad, since a failed load is told to the load listener alone.
  steps.loadFailed = [listener, onMainThread](int code, const std::string& message) {
    ListenerThread::Call(onMainThread, [&] { listener->OnError(code, message); });
  };
  steps.shown = interact([](RewardAdInteractionListener& l) { l.OnAdShow(); });
  steps.completed = interact([](RewardAdInteractionListener& l) { l.OnVideoComplete(); });
  steps.playError = interact([](RewardAdInteractionListener& l) { l.OnVideoError(); });
  steps.skipped = interact([](RewardAdInteractionListener& l) { l.OnVideoSkip(); });
  steps.closed = interact([](RewardAdInteractionListener& l) { l.OnAdClose(); });
  // Both reward calls go out in one Interact call, the verification first, and both carry the same
  // flag, so an unverified reward is announced to both as false.
  steps.verified = [weakAd](bool verified) {
    if (auto ad = weakAd.lock())
      ad->Interact([verified](RewardAdInteractionListener& l) {
        l.OnRewardVerify(verified, 1, "奖励", 0, 0.f);
        l.OnRewardArrived(verified, 0, "");
      });
  };
  return steps;
}

}  // namespace engine::platform
