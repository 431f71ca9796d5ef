#pragma once
#include <optional>
#include <string>

#include "engine/platform/OutcomeList.h"
#include "engine/platform/VideoOutcome.h"

namespace engine::platform {

// What the reward-video SDK stand-in answers, as the outcomes file's "rewardVideo" object gives it:
// how each start ends (no value: success; a text: failure with that message) and how each requested
// video goes.
struct RewardVideoOutcomes {
  OutcomeList<std::optional<std::string>> start{std::optional<std::string>{}};
  OutcomeList<VideoOutcome> videos{VideoOutcome{}};
};

}  // namespace engine::platform
