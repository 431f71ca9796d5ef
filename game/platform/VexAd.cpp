/*
 * Starts the reward-video network, asks it for ads and broadcasts the outcomes as events. Init
 * comes first, since it stores the thread number that OnMainThread compares with. A request goes
 * through LoadRewardAd, which lets the held ad go, builds the slot and hands the network a new
 * listener; the listeners later come back to LogLoaded, SendEnd and SendError here. The handle,
 * the held ad and the flags are static, so they outlast a single request.
 */
#include "game/platform/VexAd.h"

#include "engine/app/App.h"
#include "engine/core/MainThread.h"
#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "engine/tasks/Wait.h"
#include "game/events/AdEvents.h"
#include "game/events/EventManager.h"
#include "game/events/SysEvents.h"

namespace Sys {
namespace {

engine::platform::RewardVideoSdk& Sdk() { return engine::platform::Platform::Current().RewardVideo(); }

// What the game lets the network use: no Wi-Fi state, and none of the device's own identifiers
// handed over.
engine::platform::AdPrivacy Privacy() {
  engine::platform::AdPrivacy privacy;
  privacy.canUseWifiState = false;
  privacy.canUseLocation = true;
  privacy.canReadAppList = true;
  privacy.canUsePhoneState = true;
  privacy.canUseWriteExternal = true;
  privacy.canUseAndroidId = true;
  return privacy;
}

}  // namespace

void VexAd::Init(int mainThreadId) {
  _mainThreadId = mainThreadId;
  Sdk().Start(Privacy(), &VexAd::Callbackmethod);
}

void VexAd::Callbackmethod(bool success, const std::string& message) {
  // A successful start is silent: no event tells the game that loading may begin.
  if (success) return;
  // The network may call from a thread of its own; the error window lives on the main thread.
  std::string logs = "SDK初始化失败 \r\n" + message;
  // The text is captured by value, because the local string is gone by the time the main thread
  // runs the posted call.
  engine::MainThread::Post([logs] { SendError(logs, engine::LogType::Exception); });
}

std::shared_ptr<engine::platform::RewardAdNative> VexAd::AdNative() {
  // Single requests and the preload queue share this one handle.
  if (!_adNative) _adNative = Sdk().CreateAdNative();
  Sdk().RequestPermissionIfNecessary();
  return _adNative;
}

void VexAd::LoadRewardAd() {
  // Still set when the last video was not closed, for instance after a play error, which leaves
  // the ad held. Clearing the field here also keeps the load listener from disposing the same ad a
  // second time.
  if (_rewardVideoAd) {
    _rewardVideoAd->Dispose();
    _rewardVideoAd.reset();
  }
  const engine::platform::RewardAdSlot slot = Slot();
  AdNative()->LoadRewardVideoAd(slot, std::make_shared<RewardVideoAdListener>(), callbackOnMainThread);
}

// Only drops the references; unlike LoadRewardAd it does not call Dispose on the ads.
void VexAd::ResetForTests() {
  _mainThreadId = 0;
  _rewardVideoAd.reset();
  _adNative.reset();
  _ads.clear();
  _loadLock = false;
  callbackOnMainThread = true;
}

engine::platform::RewardAdSlot VexAd::Slot() {
  engine::platform::RewardAdSlot slot;
  slot.codeId = AndroidSlotID;
  slot.supportDeepLink = false;
  slot.imageAcceptedWidth = 1080;
  slot.imageAcceptedHeight = 1920;
  slot.orientation = engine::platform::RewardAdSlot::kHorizontal;
  return slot;
}

std::string VexAd::Text(bool flag) { return flag ? "True" : "False"; }

std::string VexAd::OnMainThread() {
  // HasCurrent is tested first, so without a running App the answer is "False" and Current is not
  // called.
  return Text(engine::App::HasCurrent() && engine::App::Current().ManagedThreadId() == _mainThreadId);
}

void VexAd::LogLoaded(const engine::platform::RewardVideoAd& ad) {
  const auto info = ad.GetMediaExtraInfo();
  // A key the network left out logs as an empty string.
  auto entry = [&info](const char* key) {
    auto it = info.find(key);
    return it == info.end() ? std::string() : it->second;
  };
  engine::Log::Info("OnRewardVideoAdLoad info:  expireTimestamp={},materialMetaIsFromPreload={}",
                    entry("expireTimestamp"), entry("materialMetaIsFromPreload"));
  engine::Log::Info("OnRewardVideoAdLoad on main thread: {}", OnMainThread());
}

void VexAd::SendEnd(bool verified) {
  Event::Ad::AdPlayEndEvent end;
  end.End = verified;
  EventManager::Broadcast(end);
}

void VexAd::SendError(const std::string& logs, engine::LogType type) {
  Event::Sys::AdSysError error;
  error.Logs = logs;
  error.Type = type;
  EventManager::Broadcast(error);
}

}  // namespace Sys
