#pragma once
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "game/events/Handler.h"

namespace Event {

// The handlers of one payload class, kept in numbered slots. A new handler takes the slot most
// recently freed, else the slot after the highest one used; once the set is empty its slots are
// numbered afresh. The order of the occupied slots is the order of dispatch.
class HandlerSet {
 public:
  // False, and nothing changes, when an equal handler is already there.
  bool Add(const Handler& handler);
  // False when no equal handler is there.
  bool Remove(const Handler& handler);
  void Clear();
  std::size_t Count() const { return count_; }

  // The first handler in set order that is not one of `skip`.
  std::optional<Handler> FirstExcept(std::span<const Handler> skip) const;

 private:
  std::optional<std::size_t> Find(const Handler& handler) const;

  std::vector<std::optional<Handler>> slots_;
  std::vector<std::size_t> freed_;  // most recently freed last
  std::size_t count_ = 0;
};

}  // namespace Event
