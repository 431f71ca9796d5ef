#pragma once
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/fsm/Field.h"

namespace engine::fsm {

// The fields of an action or of a record, in the order they were declared.
class FieldSet {
 public:
  std::vector<Field> fields;

  const Field* Find(std::string_view name) const;
  // Writes every field of a checked JSON object (its absent fields get their defaults) into `object`.
  void ApplyTo(void* object, const nlohmann::ordered_json& properties) const;
};

}  // namespace engine::fsm
