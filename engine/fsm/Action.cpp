/*
 * Forwards each call to the machine with this action's entry number and index, by which the
 * machine drops outdated calls. The machine is set after construction, so an action's constructor
 * must not call these.
 */
#include "engine/fsm/Action.h"

#include "engine/fsm/StateMachine.h"

namespace engine::fsm {

void Action::Send(const std::string& event) { machine_->Deliver(entry_, event, index_); }

void Action::Finish() { machine_->Finished(entry_, index_); }

Sender Action::Later(std::string event) const { return Sender(machine_, entry_, std::move(event), index_); }

Sender Action::LaterFinish() const { return Sender(machine_, entry_, std::nullopt, index_); }

const std::string& Action::StateDescription() const { return machine_->GetTemplate().states[state_].description; }

GameObject& Action::Owner() const { return machine_->Owner(); }

}  // namespace engine::fsm
