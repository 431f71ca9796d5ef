#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/fsm/Sender.h"

namespace engine::fsm {

class StateMachine;

// Base of every story action. Its machine makes it when it starts, writes its fields once, and
// calls OnEnter each time its state is entered. Inside OnEnter (and later, from what it set up) it
// may send an event, finish, take a sender for later, read its state's description and find its
// host component on the machine's object.
class Action {
 public:
  virtual ~Action() = default;
  virtual void OnEnter() {}

 protected:
  // Sends an event from this action's latest entry: during OnEnter the state is left when OnEnter
  // returns; from an entry that is no longer current it does nothing.
  void Send(const std::string& event);
  // Marks the entry finished: the state's FINISHED transition is taken once all its actions were
  // entered (at once when they already were). Like Send, it acts for the action's latest entry:
  // what finishes after waiting takes LaterFinish() instead.
  void Finish();
  // A sender of `event` bound to this entry, for click handlers and callbacks.
  Sender Later(std::string event) const;
  // A sender that finishes this action for this entry, for an action that finishes later.
  Sender LaterFinish() const;
  const std::string& StateDescription() const;
  GameObject& Owner() const;
  // The host component on the machine's object, or null.
  template <class H>
  H* Host() const {
    return Owner().GetComponent<H>();
  }

 private:
  friend class StateMachine;
  StateMachine* machine_ = nullptr;
  std::size_t state_ = 0;
  std::size_t index_ = 0;  // position in its state, from 0
  std::uint64_t entry_ = 0;
};

}  // namespace engine::fsm
