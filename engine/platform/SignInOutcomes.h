#pragma once
#include <optional>
#include <string>

#include "engine/platform/OutcomeList.h"
#include "engine/platform/PlatformError.h"

namespace engine::platform {

// What the sign-in stand-in answers, as the outcomes file's "signIn" object gives it.
struct SignInOutcomes {
  // Whom the current-user call reports: no value as the profile file says, true the profile's
  // user (made at that moment on a fresh folder), false nobody.
  OutcomeList<std::optional<bool>> signedIn{std::nullopt};
  OutcomeList<CallOutcome> current{CallOutcome{}};
  OutcomeList<CallOutcome> login{CallOutcome{}};  // PlatformError::Cancelled() when the player closes it
  OutcomeList<CallOutcome> profile{CallOutcome{}};
  // The names of the user each sign-in makes.
  OutcomeList<std::string> username{std::string("player")};
  OutcomeList<std::string> nickname{std::string("深渊旅人")};
  OutcomeList<int> delayMs{100};
};

}  // namespace engine::platform
