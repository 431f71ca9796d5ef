#pragma once
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace engine::fsm {

class FieldSet;

// The JSON types a field of an action (or of one of its records) may take.
enum class FieldType { Int, Float, Text, Member, Event, Records, Members };

// One field as the registry declares it: its name in templates, its type, whether a template must
// give it, what its values refer to, and how a checked value is written into the C++ object.
struct Field {
  // Writes the checked value (member names already turned into numbers), or the default when the
  // template leaves the field out (`value` null), into the object the field belongs to.
  using Apply = std::function<void(void* object, const nlohmann::ordered_json* value)>;

  std::string name;
  FieldType type = FieldType::Int;
  bool required = true;
  std::string enumeration;               // Member, Members: the enumeration's registered name
  std::shared_ptr<const FieldSet> record;  // Records: the fields of each record
  std::string idKind;                    // Int, Member, Members: ids the game's tables must hold
  Apply apply;
};

}  // namespace engine::fsm
