/*
 * Converts an equipment piece to and from the JSON library's document; the pointer overloads leave
 * null to EntryJson, which comes back to the struct's functions for the content.
 */
#include "game/state/EquipSave.h"

#include "game/state/EntryJson.h"

namespace Data::ItemData {

void to_json(nlohmann::json& j, const EquipSave& piece) {
  j = nlohmann::json{{"ID", piece.ID},
                     {"RefinedCount", piece.RefinedCount},
                     {"RefinedValue", piece.RefinedValue},
                     {"Attr", piece.Attr},
                     {"Refined", piece.Refined}};
}

void from_json(const nlohmann::json& j, EquipSave& piece) {
  // at() throws for a missing key, and members read before that stay overwritten. EntryJson reads
  // into a fresh object, so there a failure leaves the caller's pointer as it was.
  j.at("ID").get_to(piece.ID);
  j.at("RefinedCount").get_to(piece.RefinedCount);
  j.at("RefinedValue").get_to(piece.RefinedValue);
  j.at("Attr").get_to(piece.Attr);
  j.at("Refined").get_to(piece.Refined);
}

void to_json(nlohmann::json& j, const std::shared_ptr<EquipSave>& piece) { EntryJson::ToJson(j, piece); }

void from_json(const nlohmann::json& j, std::shared_ptr<EquipSave>& piece) { EntryJson::FromJson(j, piece); }

}  // namespace Data::ItemData
