/*
 * Forwards each operation to one shared ad player, which is given the release account and works on
 * this component's own video slot. The component itself adds only the account and the main
 * thread's id.
 */
#include "game/ui/AdScript.h"

#include "engine/app/App.h"

namespace UI {

const Sys::PlatformAdPlayer::Account AdScript::kAccount{
    "雾岭远征录游戏软件", "TestChannel", "LumenTest", &engine::platform::PlatformSettings::releaseAd,
    [](const engine::platform::PlatformSettings& s) -> const std::string& { return s.clientID; }, false};

// The player receives the addresses of the slot and the thread id, not their values, so the id set
// in the body below still reaches it.
AdScript::AdScript()
    : _player(std::make_shared<Sys::PlatformAdPlayer>(kAccount, &_platformRewardAd, &_mainThreadId)) {
  // Without a running app the id keeps its earlier value, 0 at first; being static, it is shared
  // by all instances.
  if (engine::App::HasCurrent()) _mainThreadId = engine::App::Current().ManagedThreadId();
}

void AdScript::Init() { _player->Init(); }

void AdScript::ShowText(const std::string& content) { Sys::PlatformAdPlayer::ShowText(content); }

void AdScript::RequestPermission() { _player->RequestPermission(); }

engine::Task<> AdScript::LoadRewardVideoAd() {
  return Sys::PlatformAdPlayer::LoadRewardVideoAd(_player, [this] { Init(); });
}

void AdScript::PlayRewardVideoAd() { _player->PlayRewardVideoAd(); }

}  // namespace UI
