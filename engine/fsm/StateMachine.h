#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/fsm/Action.h"
#include "engine/fsm/Template.h"

namespace engine::fsm {

// Runs one checked story template on its object. Added with the template, it runs nothing at once:
// on its first frame it enters the start state. Entering a state makes a new entry (numbered) and
// enters the state's actions in order. An event sent during an entry is queued: when the sending
// action returns, the state is left and the later actions are not entered. A finish takes the
// state's FINISHED transition once all actions were entered, once per entry. Sends and finishes
// from an entry that is over, or to a stopped machine, do nothing; an event the state has no
// transition on is logged and dropped. A chain of kMaxEntries entries without returning to the
// loop, or an action that throws, stops the machine: it logs which template, state and action,
// ignores everything after and calls onStopped.
class StateMachine : public Behaviour {
 public:
  static constexpr int kMaxEntries = 1000;

  explicit StateMachine(std::shared_ptr<const Template> story);
  ~StateMachine() override;

  // Called once when the machine stops on an error; may destroy the machine's object.
  std::function<void()> onStopped;

  const Template& GetTemplate() const { return *template_; }
  bool Stopped() const { return stopped_; }
  // The current state's name; null before the first frame.
  const std::string* CurrentState() const;
  bool IsCurrent(std::uint64_t entry) const { return !stopped_ && entry != 0 && entry == entry_; }

  // What actions and senders call (from action `action` of the entry).
  void Deliver(std::uint64_t entry, const std::string& event, std::size_t action);
  void Finished(std::uint64_t entry, std::size_t action);

  void OnFirstFrame() override;

 private:
  // Enters `state` and follows the events and finishes its entries take, until an entry stays.
  void Run(std::size_t state);
  void Stop(std::size_t state, std::optional<std::size_t> action, const std::string& what);

  std::shared_ptr<const Template> template_;
  std::vector<std::vector<std::unique_ptr<Action>>> actions_;  // per state, in order
  std::size_t state_ = 0;
  std::uint64_t entry_ = 0;
  bool stopped_ = false;
  bool running_ = false;
  std::optional<std::size_t> pending_;  // the state an event sent during this entry goes to
  std::size_t pendingFrom_ = 0;
  std::optional<std::size_t> finishedBy_;
};

}  // namespace engine::fsm
