/*
 * Forwards every call to one lazily built PlatformAdPlayer, supplying the test account, this
 * class's static ad slot and thread number, and the start that a load falls back on.
 */
#include "game/platform/AdSys.h"

#include "engine/app/App.h"

namespace Sys {

const PlatformAdPlayer::Account AdSys::kAccount{
    "雾岭远征录（测试服）", "测试渠道", "测试版本广告位", &engine::platform::PlatformSettings::testAd,
    [](const engine::platform::PlatformSettings& s) -> const std::string& { return s.testAd.clientID; }, true};

std::shared_ptr<PlatformAdPlayer> AdSys::Player() {
  // Built on first use and kept for the process. It points at the two static fields, so
  // ResetForTests changes what it sees without rebuilding it.
  static const auto player = std::make_shared<PlatformAdPlayer>(kAccount, &_platformRewardAd, &_mainThreadId);
  return player;
}

void AdSys::Init(int mainThreadId) {
  _mainThreadId = mainThreadId;
  Player()->Init();
}

void AdSys::ShowText(const std::string& content) { PlatformAdPlayer::ShowText(content); }

void AdSys::RequestPermission() { Player()->RequestPermission(); }

engine::Task<> AdSys::LoadRewardVideoAd() {
  return PlatformAdPlayer::LoadRewardVideoAd(Player(), [] { Init(engine::App::Current().ManagedThreadId()); });
}

void AdSys::PlayRewardVideoAd() { Player()->PlayRewardVideoAd(); }

void AdSys::ResetForTests() {
  _platformRewardAd.reset();
  _mainThreadId = 0;
}

}  // namespace Sys
