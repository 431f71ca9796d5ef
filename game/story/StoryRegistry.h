#pragma once

namespace engine::fsm {
class ActionRegistry;
}

// Where the game tells the story runtime what templates may use, in one place: the enumerations
// its member fields name, every town, universal, ending and abyss action with its fields, and the lookups
// of the ids those fields name over the loaded tables (asked when a template is checked).
class StoryRegistry {
 public:
  StoryRegistry() = delete;

  static void Fill(engine::fsm::ActionRegistry& registry);
  // The process's registry, made and filled on the first call (start-up and the content check).
  static engine::fsm::ActionRegistry& Process();

 private:
  static void AddEnumerations(engine::fsm::ActionRegistry& registry);
  static void AddLookups(engine::fsm::ActionRegistry& registry);
  static void AddTownActions(engine::fsm::ActionRegistry& registry);
  // With the lookups of what the abyss's fields name (StoryRegistryAbyss.cpp).
  static void AddAbyssActions(engine::fsm::ActionRegistry& registry);
};
