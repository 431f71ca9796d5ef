/*
 * Keeps actions and enumerations in two maps by name. Registering a name twice throws and leaves
 * the first registration in place; looking up an unknown name gives null.
 */
#include "engine/fsm/ActionRegistry.h"

namespace engine::fsm {

void ActionRegistry::AddEnumeration(std::string name, std::vector<std::pair<std::string, std::int32_t>> members) {
  if (enumerations_.count(name)) throw std::logic_error("the enumeration " + name + " is registered twice");
  Enumeration e{name, std::move(members)};
  enumerations_.emplace(std::move(name), std::move(e));
}

void ActionRegistry::Insert(const std::shared_ptr<ActionType>& type) {
  // Add declares the fields after this insertion; they still reach the registry because the map
  // shares the same ActionType object.
  if (!actions_.emplace(type->name, type).second)
    throw std::logic_error("the action " + type->name + " is registered twice");
}

std::shared_ptr<const ActionType> ActionRegistry::Find(const std::string& name) const {
  auto it = actions_.find(name);
  return it == actions_.end() ? nullptr : it->second;
}

const Enumeration* ActionRegistry::FindEnumeration(const std::string& name) const {
  auto it = enumerations_.find(name);
  return it == enumerations_.end() ? nullptr : &it->second;
}

}  // namespace engine::fsm
