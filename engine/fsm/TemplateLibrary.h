#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/fsm/ActionRegistry.h"
#include "engine/fsm/CheckReport.h"
#include "engine/fsm/Template.h"

namespace engine {
class GameObject;
}

namespace engine::fsm {

class StateMachine;

// Story templates by address ("Plot/Town/Residential/Home" is Plot/Town/Residential/Home.json),
// read through the installed assets, checked against a registry and kept once read: a template is
// read and checked once per library, whatever came of it.
class TemplateLibrary {
 public:
  struct Loaded {
    std::shared_ptr<const Template> story;  // null when missing or with errors
    CheckReport report;
  };

  // Checks with the registry's actions and id lookups.
  explicit TemplateLibrary(const ActionRegistry& registry) : registry_(registry) {}

  const Loaded& Load(const std::string& path);
  // Adds a machine running the template to `object` (it starts on its next frame), or, when the
  // template is missing or has errors, logs why and adds nothing. Warnings are logged once.
  StateMachine* Attach(GameObject& object, const std::string& path);
  std::size_t Cached() const { return cache_.size(); }

 private:
  const ActionRegistry& registry_;
  std::map<std::string, Loaded> cache_;
  std::map<std::string, bool> warned_;
};

}  // namespace engine::fsm
