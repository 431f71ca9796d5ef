#pragma once
#include <limits>
#include <optional>
#include <string>

#include "engine/save/SaveRecord.h"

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

constexpr auto SaveFields(engine::SaveTag<MsgRecord>) {
  using R = MsgRecord;
  return engine::SaveRecord{engine::SaveField{"ShowOnTheLeft", &R::ShowOnTheLeft}, engine::SaveField{"SceneID", &R::SceneID},
                            engine::SaveField{"EventID", &R::EventID},             engine::SaveField{"Select", &R::Select},
                            engine::SaveField{"Name", &R::Name},                   engine::SaveField{"Content", &R::Content}};
}

}  // namespace Data
