/*
 * Takes one reward video from SDK start to outcome. A load starts the SDK if needed, replaces the
 * owner's held ad and attaches a load listener; once the ad has loaded, that listener calls back
 * into the player, which attaches an interaction listener and shows it. Both listeners hold the
 * player weakly, so a callback that arrives after the player is gone logs at most and broadcasts
 * nothing. Permission requests and playback need a started SDK and otherwise just log and return.
 */
#include "game/platform/PlatformAdPlayer.h"

#include <ctime>

#include <fmt/format.h>

#include "engine/app/App.h"
#include "engine/core/Loop.h"
#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/RewardVideoPlayback.h"
#include "engine/tasks/Wait.h"
#include "game/events/AdEvents.h"
#include "game/events/EventManager.h"

namespace Sys {
namespace {

engine::platform::PlatformAdSdk& Sdk() { return engine::platform::Platform::Current().PlatformAd(); }

// A flag as the log lines write it.
const char* Text(bool flag) { return flag ? "True" : "False"; }

// A null ad gives an empty text, so a callback without an ad can still be logged.
std::string KindOf(const std::shared_ptr<PlatformAdPlayer::Ad>& ad) { return ad ? ad->Kind() : std::string(); }

}  // namespace

PlatformAdPlayer::FormalCustomControllerWrapper::FormalCustomControllerWrapper() {
  canUseLocation = false;
  location.reset();
  canUsePhoneState = true;
  imei = "";
  canUseWifiState = true;
  canUseWriteExternal = true;
  oaid.reset();
  canReadAppList = true;
  canUseAndroidId = true;
  customUser.reset();
}

PlatformAdPlayer::PlatformAdPlayer(const Account& account, std::shared_ptr<Ad>* heldAd, const int* mainThreadId)
    : account_(account), heldAd_(heldAd), mainThreadId_(mainThreadId) {}

void PlatformAdPlayer::Init() {
  const auto& settings = engine::platform::Platform::Current().Settings();
  // The account stores a member pointer, not values, so the settings are read at each start and
  // the account constant can exist before any platform does.
  const engine::platform::PlatformAdAccount& values = settings.*account_.values;
  const engine::platform::PlatformAdConfig config{values.mediaID, account_.mediaName,    values.mediaKey,
                                                  true,           "1",                   account_.channel,
                                                  account_.clientId(settings)};
  Sdk().Start(config, FormalCustomControllerWrapper());
  // Logged as soon as Start returns. LoadRewardVideoAd still polls IsStarted afterwards, so this
  // line alone does not show that the SDK is ready.
  ShowText("初始化完毕");
}

void PlatformAdPlayer::ShowText(const std::string& content) {
  engine::Log::Info("[Lumen:QuilloAd] {} | Time: {}", content, ShortDateTime(engine::App::Current().Now()));
}

std::string PlatformAdPlayer::ShortDateTime(std::chrono::system_clock::time_point time) {
  const std::time_t t = std::chrono::system_clock::to_time_t(time);
  std::tm local{};
  localtime_r(&t, &local);
  // tm_year counts from 1900 and tm_mon from 0, so 126, 0, 5, 9 and 7 print as "2026/1/5 9:07";
  // only the minutes are padded to two digits.
  return fmt::format("{}/{}/{} {}:{:02}", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                     local.tm_min);
}

void PlatformAdPlayer::RequestPermission() {
  if (!Sdk().IsStarted()) {
    engine::Log::Info("QuilloAd 需要先初始化!");
    return;
  }
  Sdk().RequestPermissionIfNecessary();
  engine::Log::Info("请求权限");
}

// Static with a weak pointer, so a waiting load neither keeps the player alive nor resumes on a
// destroyed one. Both parameters are taken by value because they must last across the suspensions.
engine::Task<> PlatformAdPlayer::LoadRewardVideoAd(std::weak_ptr<PlatformAdPlayer> player,
                                                   std::function<void()> init) {
  if (!Sdk().IsStarted()) {
    engine::Log::Info("QuilloAd 没有初始化!将自动初始化");
    init();
    const double since = engine::Loop::Current()->Time();
    while (!Sdk().IsStarted()) {
      // Measured from the moment after init() returns: a wait begun at 3.0 gives up on the first
      // check at 13.0 or later, before Request, so the held ad stays as it was.
      if (engine::Loop::Current()->Time() - since >= kStartWaitSeconds) {
        engine::Log::Error("QuilloAd 初始化超时!");
        co_return;
      }
      // Hands control back to the loop between checks; without it the coroutine would block its
      // thread in a busy wait.
      co_await engine::NextFrame{};
    }
    engine::Log::Info("QuilloAd 初始化完毕");
  }
  // Locked only after the wait, since the player may have gone meanwhile; the strong pointer then
  // keeps it alive through Request.
  if (auto p = player.lock()) p->Request();
}

void PlatformAdPlayer::Request() {
  // heldAd_ points at the owner's own field, so the replacement is visible there too. The old ad
  // is disposed explicitly before the slot is emptied, because dropping this reference alone need
  // not destroy it if another holder remains.
  if (*heldAd_) {
    (*heldAd_)->Dispose();
    heldAd_->reset();
  }
  *heldAd_ = Sdk().CreateRewardVideoAd({(engine::platform::Platform::Current().Settings().*account_.values).adSpaceID,
                                        account_.rewardName, kRewardCount});
  (*heldAd_)->SetLoadListener(std::make_shared<RewardVideoAdLoadListener>(weak_from_this()));
  (*heldAd_)->Load();
}

// Each play attaches a new interaction listener, so its ended_ flag starts false and an earlier
// video's outcome cannot block this one's.
void PlatformAdPlayer::PlayRewardVideoAd() {
  if (!Sdk().IsStarted()) {
    engine::Log::Info("QuilloAd 需要先初始化!");
    return;
  }
  if (!*heldAd_) {
    engine::Log::Error("[Lumen::AD] 未加载好视频,无法播放!");
    return;
  }
  (*heldAd_)->SetInteractionListener(std::make_shared<RewardVideoInteractionListener>(weak_from_this()));
  (*heldAd_)->Show();
}

std::string PlatformAdPlayer::OnMainThread() const {
  // HasCurrent is tested first, so with no running app the answer is "False" and Current() is not
  // called.
  return Text(engine::App::HasCurrent() && engine::App::Current().ManagedThreadId() == *mainThreadId_);
}

void PlatformAdPlayer::RewardVideoAdLoadListener::OnRewardVideoAdCached(const std::shared_ptr<Ad>& ad) {
  if (auto p = player_.lock())
    ShowText(fmt::format("{}素材 Cached 完毕! ad != null: {} Thread On MainThread: {}", KindOf(ad), Text(ad != nullptr),
                         p->OnMainThread()));
}

void PlatformAdPlayer::RewardVideoAdLoadListener::OnRewardVideoAdLoad(const std::shared_ptr<Ad>& ad) {
  if (auto p = player_.lock()) {
    ShowText(fmt::format("{}素材 Load 完毕! ad != null: {} Thread On MainThread: {}", KindOf(ad), Text(ad != nullptr),
                         p->OnMainThread()));
    // Playback starts from this callback alone; the cached callback only logs, so the two notices
    // for one ad do not show it twice.
    p->PlayRewardVideoAd();
  }
}

void PlatformAdPlayer::RewardVideoAdLoadListener::OnError(int code, const std::string& message) {
  engine::Log::Error("加载激励视频错误! 错误 code: {} message: {}", code, message.empty() ? "NULL" : message);
  // The player closed the window before the video came: the request ends as a close before the
  // verification does.
  auto p = player_.lock();
  if (p && p->account_.reportsEnd && code == engine::platform::RewardVideoPlayback::kClosedWhileLoading)
    EventManager::Broadcast(Event::Ad::AdPlayEndEvent{{}, false});
}

void PlatformAdPlayer::RewardVideoInteractionListener::OnAdShow(const std::shared_ptr<Ad>& ad) {
  ShowText(fmt::format("[Lumen::AD] {} OnAdShow", KindOf(ad)));
}

void PlatformAdPlayer::RewardVideoInteractionListener::OnAdClose(const std::shared_ptr<Ad>& ad) {
  ShowText(fmt::format("[Lumen::AD] {} OnAdClose", KindOf(ad)));
  End(false);
}

void PlatformAdPlayer::RewardVideoInteractionListener::OnVideoComplete(const std::shared_ptr<Ad>& ad) {
  // Watching to the end is not taken as an outcome; the flag that OnRewardVerify passes on is what
  // decides the reward.
  ShowText(fmt::format("[Lumen::AD] {} OnVideoComplete", KindOf(ad)));
}

void PlatformAdPlayer::RewardVideoInteractionListener::OnVideoError(const std::shared_ptr<Ad>& ad) {
  ShowText(fmt::format("[Lumen::AD] {} OnVideoError", KindOf(ad)));
  End(false);
}

void PlatformAdPlayer::RewardVideoInteractionListener::OnRewardVerify(const std::shared_ptr<Ad>& ad,
                                                                      bool rewardVerify, int rewardAmount,
                                                                      const std::string& rewardName, int code,
                                                                      const std::string& msg) {
  ShowText(fmt::format("[Lumen::AD] {} OnRewardVerify rewardVerify: {} rewardAmount: {} rewardName: {} code: {} msg: {}",
                       KindOf(ad), Text(rewardVerify), rewardAmount, rewardName, code, msg));
  End(rewardVerify);
}

void PlatformAdPlayer::RewardVideoInteractionListener::OnSkippedVideo(const std::shared_ptr<Ad>& ad) {
  ShowText(fmt::format("[Lumen::AD] {} OnSkippedVideo", KindOf(ad)));
}

void PlatformAdPlayer::RewardVideoInteractionListener::End(bool verified) {
  auto p = player_.lock();
  // The first outcome wins. OnRewardVerify(true) followed by OnAdClose broadcasts true once and
  // the close is dropped; a close with nothing before it broadcasts false.
  if (ended_ || !p || !p->account_.reportsEnd) return;
  // Set before the broadcast, so a handler that leads back into this listener cannot send a second
  // payload.
  ended_ = true;
  EventManager::Broadcast(Event::Ad::AdPlayEndEvent{{}, verified});
}

}  // namespace Sys
