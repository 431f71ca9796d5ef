#include "engine/fsm/Sender.h"

#include <utility>

#include "engine/fsm/StateMachine.h"

namespace engine::fsm {

Sender::Sender(StateMachine* machine, std::uint64_t entry, std::string event, std::size_t action)
    : machine_(machine), entry_(entry), event_(std::move(event)), action_(action) {}

bool Sender::StillCurrent() const { return machine_ && machine_->IsCurrent(entry_); }

void Sender::Send() const {
  if (StateMachine* m = machine_.Get()) m->Deliver(entry_, event_, action_);
}

}  // namespace engine::fsm
