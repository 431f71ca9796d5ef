#include "game/platform/AntiAddictionSys.h"

#include "engine/app/App.h"
#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "game/flow/GameManager.h"
#include "game/ui/AntiAddictionOverLayer.h"

namespace Sys {

namespace {

engine::platform::AntiAddictionKit& Kit() { return engine::platform::Platform::Current().AntiAddiction(); }

// Quits at once: nothing is saved on the way out.
void Quit() { engine::App::Current().Quit(); }

}  // namespace

void AntiAddictionSys::Init() {
  if (!callback_) callback_ = &AntiAddictionSys::OnResult;
  engine::platform::AntiAddictionKit::Config config;
  config.gameID = engine::platform::Platform::Current().Settings().clientID;
  config.platformLogin = true;
  config.accountSwitchButton = false;
  Kit().Start(config, callback_);
}

void AntiAddictionSys::Check(const std::string& userIdentifier) { Kit().Check(userIdentifier, true); }

void AntiAddictionSys::OnResult(int code, const std::string& message) {
  engine::Log::Info("code: {} error Message: {}", code, message);
  switch (code) {
    case 500:
      // The game is entered once per process: a later pass changes nothing.
      if (GM && GM->Entered()) return engine::Log::Info("[GM] 已进入游戏, 忽略结果 500");
      Kit().EnterGame();
      if (Aaol) Aaol->Close();
      if (GM) GM->MainInGame();
      break;
    case 1000:
      Kit().Exit();
      Quit();
      break;
    case 1050:
      Kit().LeaveGame();
      Quit();
      break;
    case 1001:
    case 1030:
    case 9002:
      Quit();
      break;
    default:
      break;  // the kit's own panels stay in charge, the overlay stays up
  }
}

}  // namespace Sys
