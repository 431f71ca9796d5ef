#pragma once
#include "engine/platform/OutcomeList.h"
#include "engine/platform/VideoOutcome.h"

namespace engine::platform {

// What the platform ad SDK stand-in answers, as the outcomes file's "platformAd" object gives it:
// whether each start ends in the started state ("ok") or never does ("never"), after how much game
// time, and how each loaded video goes.
struct PlatformAdOutcomes {
  enum class Start { Ok, Never };
  OutcomeList<Start> start{Start::Ok};
  OutcomeList<int> startMs{300};
  OutcomeList<VideoOutcome> videos{VideoOutcome{}};
};

}  // namespace engine::platform
