#pragma once
#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

namespace engine::platform {

// The outcomes of one kind of call to a stand-in, in the order the calls come: each call takes the
// next, and once the list is used up the last one repeats. Never empty.
template <class T>
class OutcomeList {
 public:
  OutcomeList(T single) : items_{std::move(single)} {}  // NOLINT: one outcome for every call
  explicit OutcomeList(std::vector<T> items) : items_(std::move(items)) {
    if (items_.empty()) throw std::invalid_argument("an outcome list needs at least one outcome");
  }

  // The outcome of the next call.
  const T& Next() {
    const T& item = items_[next_];
    if (next_ + 1 < items_.size()) ++next_;
    return item;
  }
  const std::vector<T>& Items() const { return items_; }

 private:
  std::vector<T> items_;
  std::size_t next_ = 0;
};

}  // namespace engine::platform
