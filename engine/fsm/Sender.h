#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"

namespace engine::fsm {

class StateMachine;

// Sends one event to a machine on behalf of one state entry, later (a click, a callback). Once that
// entry is over, or the machine is stopped or destroyed, sending does nothing.
class Sender {
 public:
  Sender() = default;
  Sender(StateMachine* machine, std::uint64_t entry, std::string event, std::size_t action);

  // Whether the entry is still the machine's current one (a click handler asks before it acts).
  bool StillCurrent() const;
  void Send() const;
  const std::string& Event() const { return event_; }

 private:
  Ref<StateMachine> machine_;
  std::uint64_t entry_ = 0;
  std::string event_;
  std::size_t action_ = 0;
};

}  // namespace engine::fsm
