/*
 * Plays the anti-addiction service locally: Start stores the settings and callback, and the other
 * actions throw until that has happened. Check takes the next scripted outcome and starts Deliver,
 * a coroutine that waits on the loop's time and calls the callback for each result. The shared
 * State is what connects the kit with deliveries still waiting.
 */
#include "engine/platform/AntiAddictionKit.h"

#include <stdexcept>

#include "engine/core/Loop.h"
#include "engine/log/Log.h"
#include "engine/platform/PlatformError.h"
#include "engine/platform/SignInConfig.h"
#include "engine/tasks/Wait.h"

namespace engine::platform {

struct AntiAddictionKit::State {
  Config config;
  ResultCallback callback;
  AntiAddictionOutcomes outcomes;
  bool started = false;
};

AntiAddictionKit::AntiAddictionKit() : state_(std::make_shared<State>()) {}
AntiAddictionKit::~AntiAddictionKit() = default;

void AntiAddictionKit::Start(const Config& config, ResultCallback callback) {
  // Checked before anything is stored, so a refused Start leaves the earlier settings and callback
  // in force.
  if (std::string problem = SignInConfig::ClientIdProblem(config.gameID); !problem.empty())
    throw PlatformError(PlatformError::kInvalidSetting, "gameID " + problem);
  state_->config = config;
  state_->callback = std::move(callback);
  state_->started = true;
  Log::Info("[Platform] anti-addiction: started (platform login {}, account switch {})",
            config.platformLogin ? "on" : "off", config.accountSwitchButton ? "on" : "off");
}

bool AntiAddictionKit::Started() const { return state_->started; }
const AntiAddictionKit::Config& AntiAddictionKit::GetConfig() const { return state_->config; }
AntiAddictionOutcomes& AntiAddictionKit::Outcomes() { return state_->outcomes; }

void AntiAddictionKit::RequireStarted(const char* what) const {
  if (!state_->started) throw PlatformError(PlatformError::kNotStarted, std::string("防沉迷未启动:") + what);
}

void AntiAddictionKit::Check(const std::string& userID, bool platformUser) {
  RequireStarted("check");
  (void)userID;  // the stand-in answers every user alike
  Log::Info("[Platform] anti-addiction: check of a {} user", platformUser ? "platform" : "local");
  Deliver(state_, state_->outcomes.results.Next());
}

// Both parameters are taken by value because the coroutine outlives the call that started it. The
// weak pointer lets the kit go away while a result is pending.
Routine AntiAddictionKit::Deliver(std::weak_ptr<State> state, AntiAddictionOutcomes::Results results) {
  Loop* loop = Loop::Current();
  if (!loop) throw std::logic_error("an anti-addiction check with no loop running");
  const double startMs = loop->Time() * 1000;
  // Never from inside Check itself: a result due at once comes with the next frame.
  if (!results.empty() && results.front().afterMs == 0) co_await NextFrame{};
  for (const auto& result : results) {
    // Each wait is measured from the start of the check, so lateness does not add up: with results
    // at 300 and 500 ms, a first delivery at 310 is followed by a wait of 190.
    co_await Delay(startMs + result.afterMs - loop->Time() * 1000);
    // Locked only after the wait, and held through the callback, so the callback may destroy the
    // kit without losing the state it runs from.
    std::shared_ptr<State> s = state.lock();
    if (!s) co_return;
    Log::Info("[Platform] anti-addiction: result {}", result.code);
    if (s->callback) s->callback(result.code, result.message);
  }
}

void AntiAddictionKit::EnterGame() {
  RequireStarted("enter");
  Log::Info("[Platform] anti-addiction: enter");
}

void AntiAddictionKit::LeaveGame() {
  RequireStarted("leave");
  Log::Info("[Platform] anti-addiction: leave");
}

void AntiAddictionKit::Exit() {
  RequireStarted("exit");
  Log::Info("[Platform] anti-addiction: exit");
}

}  // namespace engine::platform
