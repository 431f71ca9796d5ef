/*
 * Imitates an ad SDK by following prepared outcomes. Start stores the configuration and sets the
 * started flag at once, after a delay or not at all. CreateRewardVideoAd gives the ad a startLoad_
 * function that leads to StartLoad, which takes the next video outcome and builds a playback whose
 * steps call the ad's listeners. They share one State, which the delayed start and startLoad_ hold
 * weakly, so neither keeps it alive.
 */
#include "engine/platform/PlatformAdSdk.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/core/Loop.h"
#include "engine/log/Log.h"
#include "engine/platform/PlatformError.h"
#include "engine/tasks/Wait.h"

namespace engine::platform {
namespace {

constexpr const char* kName = "platform ad";

}  // namespace

struct PlatformAdSdk::State {
  explicit State(std::shared_ptr<RewardVideoWindow> w) : window(std::move(w)) {}
  // An ad the game still holds can outlive the state, so a playback that has not ended is disposed
  // here.
  ~State() {
    for (auto& ad : ads)
      if (ad->playback_ && !ad->playback_->Ended()) ad->playback_->Dispose();
  }
  std::shared_ptr<RewardVideoWindow> window;
  PlatformAdOutcomes outcomes;
  PlatformAdConfig config;
  AdPrivacy privacy;
  bool started = false;
  std::optional<PlatformRewardVideoRequest> lastRequest;
  int loads = 0;
  int permissionRequests = 0;
  std::vector<std::shared_ptr<PlatformRewardVideoAd>> ads;  // made and not disposed

  // Disposed ads stay listed until this sweep, which runs when an ad is made or the ads are
  // counted. The list owns its ads, so an undisposed one lives on even if the game drops it.
  void Forget() {
    ads.erase(std::remove_if(ads.begin(), ads.end(), [](const auto& ad) { return ad->disposed_; }), ads.end());
  }
};

PlatformAdSdk::PlatformAdSdk(std::shared_ptr<RewardVideoWindow> window)
    : state_(std::make_shared<State>(std::move(window))) {}

PlatformAdSdk::~PlatformAdSdk() = default;

PlatformAdOutcomes& PlatformAdSdk::Outcomes() { return state_->outcomes; }
bool PlatformAdSdk::IsStarted() const { return state_->started; }
const PlatformAdConfig& PlatformAdSdk::Config() const { return state_->config; }
const AdPrivacy& PlatformAdSdk::Privacy() const { return state_->privacy; }
const std::optional<PlatformRewardVideoRequest>& PlatformAdSdk::LastRequest() const { return state_->lastRequest; }
int PlatformAdSdk::LoadCount() const { return state_->loads; }
int PlatformAdSdk::PermissionRequestCount() const { return state_->permissionRequests; }

int PlatformAdSdk::UndisposedAdCount() const {
  state_->Forget();
  return static_cast<int>(state_->ads.size());
}

void PlatformAdSdk::Start(const PlatformAdConfig& config, const AdPrivacy& privacy) {
  // Comes first because it throws: a refused configuration changes no state and uses up no
  // outcome.
  config.Check();
  state_->config = config;
  state_->privacy = privacy;
  // Both lists advance on each accepted call, even when the SDK has already started, so their
  // entries stay paired.
  bool starts = state_->outcomes.start.Next() == PlatformAdOutcomes::Start::Ok;
  int afterMs = state_->outcomes.startMs.Next();
  Log::Info("[Platform] platform ad: start asked (debug log {}; the stand-in collects nothing)",
            config.debugLog ? "on" : "off");
  if (state_->started) return;
  if (!starts) {
    Log::Info("[Platform] platform ad: the start goes on without end");
    return;
  }
  // A delay of 0 starts within this call and needs no loop; the default of 300 goes through
  // Starting.
  if (afterMs <= 0) {
    state_->started = true;
    Log::Info("[Platform] platform ad: started");
    return;
  }
  if (!Loop::Current()) throw std::logic_error("the platform ad SDK was started with no loop running");
  Starting(state_, afterMs);
}

// The weak pointer is taken by value so that the coroutine keeps its own copy across the wait.
Routine PlatformAdSdk::Starting(std::weak_ptr<State> state, int afterMs) {
  co_await Delay(afterMs);
  // A second Start may come while the first still waits; the later one to wake finds the flag set
  // and logs nothing.
  if (auto s = state.lock(); s && !s->started) {
    s->started = true;
    Log::Info("[Platform] platform ad: started");
  }
}

void PlatformAdSdk::RequestPermissionIfNecessary() {
  ++state_->permissionRequests;
  Log::Info("[Platform] platform ad: permissions requested (none missing)");
}

std::shared_ptr<PlatformRewardVideoAd> PlatformAdSdk::CreateRewardVideoAd(const PlatformRewardVideoRequest& request) {
  state_->Forget();
  state_->lastRequest = request;
  std::shared_ptr<PlatformRewardVideoAd> ad(new PlatformRewardVideoAd(request));
  std::weak_ptr<State> weakState = state_;
  std::weak_ptr<PlatformRewardVideoAd> weakAd = ad;
  // Weak pointers avoid a cycle: the state owns the ad, and the ad owns this function. If either
  // is gone, the load yields null.
  ad->startLoad_ = [weakState, weakAd]() -> std::shared_ptr<RewardVideoPlayback> {
    auto s = weakState.lock();
    auto a = weakAd.lock();
    if (!s || !a) return nullptr;
    return StartLoad(s, a);
  };
  state_->ads.push_back(ad);
  Log::Info("[Platform] platform ad: reward video made from a request (reward count {})", request.rewardCount);
  return ad;
}

std::shared_ptr<RewardVideoPlayback> PlatformAdSdk::StartLoad(const std::shared_ptr<State>& s,
                                                              const std::shared_ptr<PlatformRewardVideoAd>& ad) {
  // A load before the start is counted and uses up a video outcome too. Since outcome is a copy,
  // turning it into an immediate error below leaves the list's entry unchanged.
  ++s->loads;
  VideoOutcome outcome = s->outcomes.videos.Next();
  if (!s->started) {
    outcome.load = VideoOutcome::Load::Error;
    outcome.errorCode = PlatformError::kNotStarted;
    outcome.errorMessage = "广告SDK未启动";
    outcome.loadMs = 0;
  }
  auto playback = std::make_shared<RewardVideoPlayback>(kName, std::move(outcome), s->window, StepsOf(ad), s);
  playback->Request();
  return playback;
}

// Each step looks up the ad and its listener when it fires, so a listener set after the load began
// is still called and a missing one is skipped. The locked pointer keeps the ad alive during the
// call.
RewardVideoPlayback::Steps PlatformAdSdk::StepsOf(std::weak_ptr<PlatformRewardVideoAd> weakAd) {
  using Ad = std::shared_ptr<PlatformRewardVideoAd>;
  auto loading = [weakAd](std::function<void(PlatformRewardVideoLoadListener&, const Ad&)> call) {
    return [weakAd, call] {
      if (Ad ad = weakAd.lock(); ad && ad->load_) call(*ad->load_, ad);
    };
  };
  auto interact = [weakAd](std::function<void(PlatformRewardVideoInteractionListener&, const Ad&)> call) {
    return [weakAd, call] {
      if (Ad ad = weakAd.lock(); ad && ad->interaction_) call(*ad->interaction_, ad);
    };
  };
  RewardVideoPlayback::Steps steps;
  steps.loaded = loading([](PlatformRewardVideoLoadListener& l, const Ad& ad) {
    l.OnRewardVideoAdLoad(ad);
    l.OnRewardVideoAdCached(ad);
  });
  steps.loadFailed = [weakAd](int code, const std::string& message) {
    if (Ad ad = weakAd.lock(); ad && ad->load_) ad->load_->OnError(code, message);
  };
  steps.shown = interact([](PlatformRewardVideoInteractionListener& l, const Ad& ad) { l.OnAdShow(ad); });
  steps.completed = interact([](PlatformRewardVideoInteractionListener& l, const Ad& ad) { l.OnVideoComplete(ad); });
  steps.playError = interact([](PlatformRewardVideoInteractionListener& l, const Ad& ad) { l.OnVideoError(ad); });
  steps.skipped = interact([](PlatformRewardVideoInteractionListener& l, const Ad& ad) { l.OnSkippedVideo(ad); });
  steps.closed = interact([](PlatformRewardVideoInteractionListener& l, const Ad& ad) { l.OnAdClose(ad); });
  // The last two arguments follow the result: 0 and an empty text when verified, 1 and the refusal
  // text when not.
  steps.verified = [weakAd](bool verified) {
    if (Ad ad = weakAd.lock(); ad && ad->interaction_)
      ad->interaction_->OnRewardVerify(ad, verified, 1, "奖励", verified ? 0 : 1, verified ? "" : "奖励未通过校验");
  };
  return steps;
}

}  // namespace engine::platform
