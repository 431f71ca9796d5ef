/*
 * Runs a story template: the constructor builds the actions of every state, OnFirstFrame enters
 * the start state, and Run goes from state to state until none leads on. Each entry gets a new
 * number, by which Deliver and Finished drop outdated calls. While Run is working they only note
 * the outcome in pending_ or finishedBy_ for its loop to pick up; otherwise they call Run
 * themselves. An action that throws, or too many entries in one run, ends in Stop.
 */
#include "engine/fsm/StateMachine.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Ref.h"
#include "engine/log/Log.h"

namespace engine::fsm {

StateMachine::StateMachine(std::shared_ptr<const Template> story) : template_(std::move(story)) {
  if (!template_) throw std::invalid_argument("a state machine needs a template");
  actions_.resize(template_->states.size());
  for (std::size_t s = 0; s < template_->states.size(); ++s) {
    const auto& uses = template_->states[s].actions;
    for (std::size_t i = 0; i < uses.size(); ++i) {
      std::unique_ptr<Action> a = uses[i].type->make();
      uses[i].type->fields.ApplyTo(uses[i].type->self(*a), uses[i].fields);
      a->machine_ = this;
      a->state_ = s;
      a->index_ = i;
      actions_[s].push_back(std::move(a));
    }
  }
}

StateMachine::~StateMachine() = default;

const std::string* StateMachine::CurrentState() const {
  // Entry 0 means no state was entered yet: Run raises the number before the first one.
  return entry_ == 0 ? nullptr : &template_->states[state_].name;
}

void StateMachine::OnFirstFrame() {
  if (!stopped_ && entry_ == 0) Run(template_->start);
}

void StateMachine::Deliver(std::uint64_t entry, const std::string& event, std::size_t action) {
  if (!IsCurrent(entry) || pending_) return;
  const Template::State& state = template_->states[state_];
  std::optional<std::size_t> to = state.Target(event);
  if (!to) {
    if (event != Template::kFinished)
      Log::Error("[Fsm] {}, state \"{}\", action {} \"{}\": no transition on the event \"{}\"; it is dropped",
                 template_->path, state.name, action + 1, state.actions.at(action).type->name, event);
    return;
  }
  // Noted rather than run at once, so states do not nest on the stack; the state's remaining
  // actions are then not entered.
  if (running_) {
    pending_ = to;
    pendingFrom_ = action;
    return;
  }
  Run(*to);
}

void StateMachine::Finished(std::uint64_t entry, std::size_t action) {
  if (!IsCurrent(entry) || pending_) return;
  if (running_) {
    // Unlike an event, a finish lets the remaining actions be entered, and an event one of them
    // sends takes precedence over it.
    if (!finishedBy_) finishedBy_ = action;
    return;
  }
  if (auto to = template_->states[state_].Target(Template::kFinished)) Run(*to);
}

void StateMachine::Run(std::size_t state) {
  // An action may destroy the machine from OnEnter, so this is checked before any member is
  // touched afterwards.
  Ref<StateMachine> alive(this);
  running_ = true;
  std::optional<std::size_t> from;  // the action of the previous entry that led here
  for (int entries = 1;; ++entries) {
    // Catches states that lead to each other at once, such as A to B to A, which would otherwise
    // hang the loop.
    if (entries > kMaxEntries)
      return Stop(state_, from, fmt::format("{} state entries without returning to the loop", kMaxEntries));
    state_ = state;
    // A new number even when the same state is entered again, so senders from its previous entry
    // no longer act.
    ++entry_;
    pending_.reset();
    finishedBy_.reset();
    auto& acts = actions_[state_];
    for (std::size_t i = 0; i < acts.size() && !pending_; ++i) {
      acts[i]->entry_ = entry_;
      try {
        acts[i]->OnEnter();
      } catch (...) {
        if (!alive) return;
        if (!stopped_) Stop(state_, i, Log::MessageOf(std::current_exception()));
        return;
      }
      if (!alive || stopped_) return;
    }
    std::optional<std::size_t> next = pending_;
    from = pending_ ? std::optional<std::size_t>(pendingFrom_) : finishedBy_;
    // Without a FINISHED transition this stays empty, and the machine rests in the state until a
    // later event.
    if (!next && finishedBy_) next = template_->states[state_].Target(Template::kFinished);
    if (!next) break;
    state = *next;
  }
  running_ = false;
}

void StateMachine::Stop(std::size_t state, std::optional<std::size_t> action, const std::string& what) {
  stopped_ = true;
  running_ = false;
  const Template::State& s = template_->states[state];
  std::string where = fmt::format("{}, state \"{}\"", template_->path, s.name);
  if (action && *action < s.actions.size())
    where += fmt::format(", action {} \"{}\"", *action + 1, s.actions[*action].type->name);
  Log::Error("[Fsm] {}: {}; the story stops", where, what);
  // Called last and through a copy, so the callback may replace onStopped or destroy the machine.
  if (auto callback = onStopped) callback();
}

}  // namespace engine::fsm
