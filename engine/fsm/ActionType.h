#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/fsm/ActionTraits.h"
#include "engine/fsm/FieldSet.h"

namespace engine::fsm {

class Action;

// A registered action: its name in templates, its host, what can reach its state from it, its
// fields, and how to make one (its fields then written by FieldSet::ApplyTo on the object `Fields`
// returns).
struct ActionType {
  std::string name;
  Host host = Host::Any;
  Sends sends = Sends::Nothing;
  Finishes finishes = Finishes::Never;
  FieldSet fields;
  std::function<std::unique_ptr<Action>()> make;
  // The action object as the object its fields belong to.
  std::function<void*(Action&)> self;
};

}  // namespace engine::fsm
