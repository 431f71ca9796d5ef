/*
 * Converts a log record to and from a JSON object; both directions use the same six keys, so they
 * must change together.
 */
#include "game/state/MsgRecord.h"

namespace Data {

void to_json(nlohmann::json& j, const MsgRecord& record) {
  j = nlohmann::json{{"ShowOnTheLeft", record.ShowOnTheLeft},
                     {"SceneID", record.SceneID},
                     {"EventID", record.EventID},
                     {"Select", record.Select},
                     {"Name", record.Name},
                     {"Content", record.Content ? nlohmann::json(*record.Content) : nlohmann::json(nullptr)}};
}

void from_json(const nlohmann::json& j, MsgRecord& record) {
  j.at("ShowOnTheLeft").get_to(record.ShowOnTheLeft);
  j.at("SceneID").get_to(record.SceneID);
  j.at("EventID").get_to(record.EventID);
  j.at("Select").get_to(record.Select);
  j.at("Name").get_to(record.Name);
  // A missing key throws here, so absent text has to be stored as null, not left out. Null also
  // clears any text the record already held.
  const nlohmann::json& content = j.at("Content");
  if (content.is_null())
    record.Content.reset();
  else
    record.Content = content.get<std::string>();
}

}  // namespace Data
