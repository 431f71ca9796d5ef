#pragma once
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/OutcomeList.h"
#include "engine/platform/PlatformError.h"

namespace engine::platform {

// What the leaderboard stand-in answers, as the outcomes file's "leaderboard" object gives it:
// the answer of each statistics update and of each results query, the rows it holds before any
// update, and the game time every answer takes.
struct LeaderboardOutcomes {
  // A row put on the board before the game runs. The nickname keeps the JSON type it was written
  // with (it may be no text); without one the row's user has no nickname.
  struct SeedRow {
    std::string username;
    std::optional<nlohmann::json> nickname;
    double value = 0;
  };

  OutcomeList<CallOutcome> update{CallOutcome{}};
  OutcomeList<CallOutcome> query{CallOutcome{}};
  std::vector<SeedRow> seed;  // user names differ from row to row
  OutcomeList<int> delayMs{100};
};

}  // namespace engine::platform
