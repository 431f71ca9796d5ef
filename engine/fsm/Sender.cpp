/*
 * Carries the entry number it was made with back to the machine, which ignores it once that entry
 * is over.
 */
#include "engine/fsm/Sender.h"

#include <utility>

#include "engine/fsm/StateMachine.h"

namespace engine::fsm {

Sender::Sender(StateMachine* machine, std::uint64_t entry, std::optional<std::string> event, std::size_t action)
    : machine_(machine), entry_(entry), event_(std::move(event)), action_(action) {}

bool Sender::StillCurrent() const { return machine_ && machine_->IsCurrent(entry_); }

void Sender::Send() const {
  // Null for a sender made without a machine, which then does nothing.
  StateMachine* m = machine_.Get();
  if (!m) return;
  if (event_)
    m->Deliver(entry_, *event_, action_);
  else
    m->Finished(entry_, action_);
}

}  // namespace engine::fsm
