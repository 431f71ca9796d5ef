#pragma once
#include <string>

namespace engine::platform {

// How one reward video of a stand-in goes, as an entry of the outcomes file's "videos" lists: its
// load ("ok", "never" or an error with code and message) after loadMs of game time, then, once
// shown, a countdown of `seconds` that ends as `end` says.
struct VideoOutcome {
  enum class Load { Ok, Never, Error };
  enum class End {
    Verified,    // the countdown ends, the reward is verified
    Unverified,  // the countdown ends, the verify call says false
    PlayError,   // the video fails at half time
    Silent,      // the countdown ends and no verify call comes
  };

  Load load = Load::Ok;
  int errorCode = 0;  // of Load::Error
  std::string errorMessage;
  int loadMs = 500;
  int seconds = 15;
  End end = End::Verified;
};

}  // namespace engine::platform
