#pragma once
#include <functional>
#include <string>

#include "engine/core/Ref.h"

class GameManager;
namespace UI {
class AntiAddictionOverLayer;
}

namespace Sys {

// The anti-addiction gate before play: starts the platform's kit, asks it to check the signed-in
// player and turns its result codes into the game's answer — enter the game (500) or quit.
// Static: the start-up hands it the overlay and the controller before Init.
class AntiAddictionSys {
 public:
  AntiAddictionSys() = delete;

  static inline engine::Ref<UI::AntiAddictionOverLayer> Aaol;
  static inline engine::Ref<GameManager> GM;

  // Starts the kit with the build's client identifier as game identifier, platform login on and the
  // account-switch button off; the result callback is made on the first call and kept.
  static void Init();
  // Starts the kit's check of a platform user.
  static void Check(const std::string& userIdentifier);
  // The kit's answer: logged, then acted on by code.
  static void OnResult(int code, const std::string& message);

 private:
  static inline std::function<void(int, const std::string&)> callback_;
};

}  // namespace Sys
