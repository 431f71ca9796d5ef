#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Ref.h"

namespace engine::fsm {

class StateMachine;

// Sends one event to a machine on behalf of one state entry, later (a click, a callback), or
// finishes the action that took it. Once that entry is over, or the machine is stopped or
// destroyed, sending does nothing.
class Sender {
 public:
  Sender() = default;
  // A sender of `event`; one without an event finishes action `action` instead.
  Sender(StateMachine* machine, std::uint64_t entry, std::optional<std::string> event, std::size_t action);

  // Whether the entry is still the machine's current one (a click handler asks before it acts).
  bool StillCurrent() const;
  void Send() const;

 private:
  Ref<StateMachine> machine_;
  std::uint64_t entry_ = 0;
  std::optional<std::string> event_;
  std::size_t action_ = 0;
};

}  // namespace engine::fsm
