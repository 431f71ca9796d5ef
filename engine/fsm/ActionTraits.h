#pragma once
#include <string_view>

namespace engine::fsm {

// Which host component an action works with: a template names its host, and an action of one host
// may not appear in the other's templates. `Any` actions go everywhere.
enum class Host { Town, Abyss, Any };

// What an action may send to its state: nothing, an event during its own entry, or an event later
// through a sender (a click, a callback).
enum class Sends { Nothing, AtOnce, Later };

// Whether an action's finish can reach its state. One that finishes only after its own send has
// left the state counts as Never.
enum class Finishes { Never, Always, Sometimes };

// "Town", "Abyss" or "any", as templates and messages write it.
constexpr std::string_view HostName(Host host) {
  switch (host) {
    case Host::Town: return "Town";
    case Host::Abyss: return "Abyss";
    case Host::Any: return "any";
  }
  return "";
}

}  // namespace engine::fsm
