#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/CurrentInstance.h"
#include "engine/fsm/Action.h"
#include "engine/fsm/ActionType.h"
#include "engine/fsm/Enumeration.h"
#include "engine/fsm/FieldsOf.h"
#include "engine/fsm/IdLookups.h"

namespace engine::fsm {

// The actions story templates may use, by name, the enumerations their member fields name and the
// lookups of the ids their fields name (filled by the game over its tables).
// The game fills it once per process (the last registry made that still exists is the current
// one, which the content check and the game's launchers use); tests make their own.
class ActionRegistry : public CurrentInstance<ActionRegistry> {
 public:
  static ActionRegistry* Current() { return CurrentOrNull(); }

  // Registers action class T under `name` and returns the builder of its fields. A name may be
  // registered once.
  template <class T>
  FieldsOf<T> Add(std::string name, Host host, Sends sends, Finishes finishes) {
    static_assert(std::is_base_of_v<Action, T>);
    auto type = std::make_shared<ActionType>();
    type->name = name;
    type->host = host;
    type->sends = sends;
    type->finishes = finishes;
    type->make = [] { return std::unique_ptr<Action>(new T()); };
    type->self = [](Action& a) -> void* { return static_cast<T*>(&a); };
    Insert(type);
    return FieldsOf<T>(type->fields);
  }
  // Registers an enumeration's members (name and number, in the game's order) for member fields.
  void AddEnumeration(std::string name, std::vector<std::pair<std::string, std::int32_t>> members);

  std::shared_ptr<const ActionType> Find(const std::string& name) const;
  const Enumeration* FindEnumeration(const std::string& name) const;
  std::size_t Size() const { return actions_.size(); }
  IdLookups& Lookups() { return lookups_; }
  const IdLookups& Lookups() const { return lookups_; }

 private:
  void Insert(const std::shared_ptr<ActionType>& type);
  std::map<std::string, std::shared_ptr<const ActionType>> actions_;
  std::map<std::string, Enumeration> enumerations_;
  IdLookups lookups_;
};

}  // namespace engine::fsm
