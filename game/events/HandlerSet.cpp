/*
 * Keeps handlers in reusable slots, so a removal leaves a hole and the remaining handlers keep
 * their order. Add and Remove first look for an equal handler, and they keep count_ and the list
 * of holes in step with the slots.
 */
#include "game/events/HandlerSet.h"

#include <algorithm>

namespace Event {

bool HandlerSet::Add(const Handler& handler) {
  if (Find(handler)) return false;
  if (freed_.empty()) {
    slots_.emplace_back(handler);
  } else {
    // After slots 0 and then 1 are freed, the next handler goes into slot 1.
    slots_[freed_.back()] = handler;
    freed_.pop_back();
  }
  ++count_;
  return true;
}

bool HandlerSet::Remove(const Handler& handler) {
  const std::optional<std::size_t> slot = Find(handler);
  if (!slot) return false;
  if (--count_ == 0) {
    Clear();
  } else {
    slots_[*slot].reset();
    freed_.push_back(*slot);
  }
  return true;
}

void HandlerSet::Clear() {
  slots_.clear();
  freed_.clear();
  count_ = 0;
}

std::optional<Handler> HandlerSet::FirstExcept(std::span<const Handler> skip) const {
  for (const std::optional<Handler>& slot : slots_) {
    if (slot && std::find(skip.begin(), skip.end(), *slot) == skip.end()) return slot;
  }
  return std::nullopt;
}

std::optional<std::size_t> HandlerSet::Find(const Handler& handler) const {
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    if (slots_[i] && *slots_[i] == handler) return i;
  }
  return std::nullopt;
}

}  // namespace Event
