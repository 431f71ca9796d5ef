#pragma once
#include <limits>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace Data {

// One entry of the town message log: which side the card stands on, the old-format town event it
// shows (scene base id and event id), the option chosen, a name the log does not show, and an
// optional further line under the event's text. Saved member by member; no further line is null.
struct MsgRecord {
  bool ShowOnTheLeft = true;
  int SceneID = 0;
  int EventID = std::numeric_limits<int>::min();
  int Select = 0;
  std::string Name;
  std::optional<std::string> Content;

  bool operator==(const MsgRecord&) const = default;
};

void to_json(nlohmann::json& j, const MsgRecord& record);
void from_json(const nlohmann::json& j, MsgRecord& record);

}  // namespace Data
