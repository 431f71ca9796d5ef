#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/PlatformProfile.h"
#include "engine/platform/PlatformUser.h"
#include "engine/platform/ProfileFile.h"
#include "engine/platform/SignInConfig.h"
#include "engine/platform/SignInOutcomes.h"
#include "engine/tasks/Task.h"

namespace engine::platform {

// The local stand-in of the platform's sign-in: started with the client's settings, it tells who
// is signed in, signs the player in "interactively" and fetches the signed-in user's profile. The
// user of the save folder lives in its ProfileFile. Every call answers after its outcome's delay of
// game time, on the main thread, with the outcome set for it (SignInOutcomes; by default
// everything succeeds), and logs what it did without any setting, token or openid. Errors are
// PlatformError; a call before Start throws kNotStarted at once. A call whose service is gone
// before it answers ends with SequenceCancelled.
class SignInService {
 public:
  // Makes the openid of a first sign-in: 32 lowercase hex digits.
  using OpenidMaker = std::function<std::string()>;

  SignInService(ProfileFile file, OpenidMaker makeOpenid = {});
  ~SignInService();
  SignInService(const SignInService&) = delete;
  SignInService& operator=(const SignInService&) = delete;

  // Checks the configuration (a PlatformError naming a bad setting) and reads the profile file.
  void Start(const SignInConfig& config);
  bool Started() const;

  // The signed-in user, or none.
  Task<std::optional<PlatformUser>> CurrentUser();
  // The interactive sign-in: the user, or PlatformError::Cancelled() when the player closes it.
  Task<PlatformUser> SignIn();
  // The signed-in user's profile; kNotSignedIn when nobody is.
  Task<PlatformProfile> FetchProfile();

  SignInOutcomes& Outcomes();

  static std::string RandomOpenid();

 private:
  struct State;
  // Waits out the call's delay; the state, or SequenceCancelled when the service is gone.
  static Task<std::shared_ptr<State>> Answer(std::weak_ptr<State> state, int delayMs);
  static Task<std::optional<PlatformUser>> CurrentUser(std::weak_ptr<State> state, int delayMs, CallOutcome outcome,
                                                       std::optional<bool> signedIn);
  static Task<PlatformUser> SignIn(std::weak_ptr<State> state, int delayMs, CallOutcome outcome);
  static Task<PlatformProfile> FetchProfile(std::weak_ptr<State> state, int delayMs, CallOutcome outcome);
  void RequireStarted() const;

  std::shared_ptr<State> state_;
};

}  // namespace engine::platform
