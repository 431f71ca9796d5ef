/*
 * Answers the sign-in calls after a delay, from one State that holds the outcomes and the stored
 * user. Each public call first requires Start, then draws its outcomes at once and passes them
 * with a weak State pointer to a static coroutine of the same name. Drawing early gives
 * overlapping calls their outcomes in call order, whatever their delays. The coroutines wait in
 * Answer, then throw the failure they were given or work on the stored user.
 */
#include "engine/platform/SignInService.h"

#include <random>

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/tasks/SequenceCancelled.h"
#include "engine/tasks/Wait.h"

namespace engine::platform {

struct SignInService::State {
  ProfileFile file;
  OpenidMaker makeOpenid;
  SignInOutcomes outcomes;
  bool started = false;
  // Empty while the folder has no user. A value with `signedIn` false is a known user who is not
  // signed in now.
  std::optional<ProfileFile::Stored> stored;

  // A failed outcome: logged, then thrown.
  [[noreturn]] static void Fail(const char* call, const PlatformError& error) {
    Log::Info("[Platform] sign-in: {} failed with code {}", call, error.Code());
    throw error;
  }

  // The user of the folder signs in: the openid stays once made, the names are the outcome's.
  PlatformUser SignInNow() {
    // Only a folder without a user gets a new openid; a later sign-in replaces just the names.
    if (!stored) stored = ProfileFile::Stored{PlatformProfile{makeOpenid(), "", ""}, false};
    stored->profile.username = outcomes.username.Next();
    stored->profile.nickname = outcomes.nickname.Next();
    stored->signedIn = true;
    file.Save(*stored);
    return User();
  }
  // Needs `stored` to hold a value, so callers check it or run SignInNow first.
  PlatformUser User() const {
    return {stored->profile.username, stored->profile.nickname, "user/" + stored->profile.openid};
  }
};

// State is filled as an aggregate, so these values must follow the order of its fields.
SignInService::SignInService(ProfileFile file, OpenidMaker makeOpenid)
    : state_(std::make_shared<State>(State{std::move(file), std::move(makeOpenid), {}, false, std::nullopt})) {
  if (!state_->makeOpenid) state_->makeOpenid = RandomOpenid;
}

SignInService::~SignInService() = default;

std::string SignInService::RandomOpenid() {
  std::random_device device;
  // Both bounds are inclusive, matching the indexes of the 16 hex digits; 32 digits of 4 bits make
  // 128 random bits.
  std::uniform_int_distribution<int> digit(0, 15);
  std::string openid;
  for (int i = 0; i < 32; ++i) openid += "0123456789abcdef"[digit(device)];
  return openid;
}

void SignInService::Start(const SignInConfig& config) {
  // A bad setting throws here, before the file is read, and leaves an earlier start as it was.
  config.Check();
  state_->stored = state_->file.Load();
  state_->started = true;
  Log::Info("[Platform] sign-in: started");
}

bool SignInService::Started() const { return state_->started; }

SignInOutcomes& SignInService::Outcomes() { return state_->outcomes; }

void SignInService::RequireStarted() const {
  if (!state_->started) throw PlatformError(PlatformError::kNotStarted, "登录服务未启动");
}

// Only a weak pointer is held during the delay, so a waiting call does not keep a destroyed
// service's state alive. The shared pointer returned keeps it alive for the rest of the call.
Task<std::shared_ptr<SignInService::State>> SignInService::Answer(std::weak_ptr<State> state, int delayMs) {
  co_await Delay(delayMs);
  std::shared_ptr<State> s = state.lock();
  if (!s) throw SequenceCancelled();
  co_return s;
}

Task<std::optional<PlatformUser>> SignInService::CurrentUser() {
  RequireStarted();
  auto& o = state_->outcomes;
  // All three lists advance on each call, even when the call is going to fail, so their entries
  // stay in step.
  int delayMs = o.delayMs.Next();
  CallOutcome outcome = o.current.Next();
  std::optional<bool> signedIn = o.signedIn.Next();
  return CurrentUser(state_, delayMs, std::move(outcome), signedIn);
}

Task<std::optional<PlatformUser>> SignInService::CurrentUser(std::weak_ptr<State> state, int delayMs,
                                                             CallOutcome outcome, std::optional<bool> signedIn) {
  std::shared_ptr<State> s = co_await Answer(std::move(state), delayMs);
  if (outcome) State::Fail("the current-user call", *outcome);
  // A set outcome overrides the stored state: false reports nobody although a user is stored as
  // signed in, and changes nothing in the file.
  bool someone = signedIn.value_or(s->stored && s->stored->signedIn);
  if (!someone) {
    Log::Info("[Platform] sign-in: nobody is signed in");
    co_return std::nullopt;
  }
  // Reached with nobody signed in only when the outcome is true; the user is then signed in and
  // saved on the spot.
  if (!s->stored || !s->stored->signedIn) s->SignInNow();
  Log::Info("[Platform] sign-in: {} is signed in", s->stored->profile.nickname);
  co_return s->User();
}

Task<PlatformUser> SignInService::SignIn() {
  RequireStarted();
  int delayMs = state_->outcomes.delayMs.Next();
  return SignIn(state_, delayMs, state_->outcomes.login.Next());
}

Task<PlatformUser> SignInService::SignIn(std::weak_ptr<State> state, int delayMs, CallOutcome outcome) {
  std::shared_ptr<State> s = co_await Answer(std::move(state), delayMs);
  // A cancellation is the player's choice, so it is logged as such and not as a failure with a
  // code.
  if (outcome && outcome->Code() == PlatformError::kCancelled) {
    Log::Info("[Platform] sign-in: cancelled by the player");
    throw *outcome;
  }
  if (outcome) State::Fail("the sign-in", *outcome);
  PlatformUser user = s->SignInNow();
  Log::Info("[Platform] sign-in: signed in as {}", user.nickname);
  co_return user;
}

Task<PlatformProfile> SignInService::FetchProfile() {
  RequireStarted();
  int delayMs = state_->outcomes.delayMs.Next();
  return FetchProfile(state_, delayMs, state_->outcomes.profile.Next());
}

Task<PlatformProfile> SignInService::FetchProfile(std::weak_ptr<State> state, int delayMs, CallOutcome outcome) {
  std::shared_ptr<State> s = co_await Answer(std::move(state), delayMs);
  // A set failure wins over the check for a signed-in user below.
  if (outcome) State::Fail("the profile fetch", *outcome);
  if (!s->stored || !s->stored->signedIn)
    State::Fail("the profile fetch", PlatformError(PlatformError::kNotSignedIn, "用户未登录"));
  Log::Info("[Platform] sign-in: profile of {} fetched", s->stored->profile.nickname);
  co_return s->stored->profile;
}

}  // namespace engine::platform
