#pragma once
#include <string>
#include <vector>

#include "engine/platform/OutcomeList.h"

namespace engine::platform {

// What the anti-addiction stand-in answers, as the outcomes file's "antiAddiction" object gives
// it: for each check, the results it delivers in order, each at its time from the check's start.
struct AntiAddictionOutcomes {
  struct Result {
    int code = 500;
    std::string message;
    int afterMs = 300;
  };
  using Results = std::vector<Result>;  // afterMs never falls from one result to the next

  OutcomeList<Results> results{Results{Result{}}};
};

}  // namespace engine::platform
