/*
 * Finds fields by name and writes a JSON object's values through each field's apply, passing null
 * for an absent key.
 */
#include "engine/fsm/FieldSet.h"

#include <nlohmann/json.hpp>

namespace engine::fsm {

const Field* FieldSet::Find(std::string_view name) const {
  for (const Field& f : fields)
    if (f.name == name) return &f;
  return nullptr;
}

void FieldSet::ApplyTo(void* object, const nlohmann::ordered_json& properties) const {
  for (const Field& f : fields) {
    auto it = properties.find(f.name);
    f.apply(object, it == properties.end() ? nullptr : &*it);
  }
}

}  // namespace engine::fsm
