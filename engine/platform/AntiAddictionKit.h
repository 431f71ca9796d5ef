#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/platform/AntiAddictionOutcomes.h"
#include "engine/tasks/Routine.h"

namespace engine::platform {

// The local stand-in of the platform's anti-addiction kit: started with the game identifier, the
// platform-login mode, the account-switch button and a result callback; it checks a user and is
// told when the player enters the game, leaves it and exits. Each check delivers the results its
// outcome lists (AntiAddictionOutcomes; by default 500 after 300 ms) through the callback, on the
// main thread at the loop's game time. Results of a kit that is gone are not delivered. Logs name
// what happened, never the game identifier or the user.
class AntiAddictionKit {
 public:
  struct Config {
    std::string gameID;  // the platform client identifier (18 lowercase letters and digits)
    bool platformLogin = true;
    bool accountSwitchButton = false;
  };
  using ResultCallback = std::function<void(int code, const std::string& message)>;

  AntiAddictionKit();
  ~AntiAddictionKit();
  AntiAddictionKit(const AntiAddictionKit&) = delete;
  AntiAddictionKit& operator=(const AntiAddictionKit&) = delete;

  // Refuses a game identifier of the wrong form with a PlatformError naming "gameID".
  void Start(const Config& config, ResultCallback callback);
  bool Started() const;
  const Config& GetConfig() const;

  // Starts the check of a user (a PlatformError kNotStarted before Start).
  void Check(const std::string& userID, bool platformUser);
  void EnterGame();
  void LeaveGame();
  void Exit();

  AntiAddictionOutcomes& Outcomes();

 private:
  struct State;
  static Routine Deliver(std::weak_ptr<State> state, AntiAddictionOutcomes::Results results);
  void RequireStarted(const char* what) const;
  std::shared_ptr<State> state_;
};

}  // namespace engine::platform
