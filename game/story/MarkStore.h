#pragma once
#include <string>

// The story marks' step over a mark store (the town's or the abyss's saved marks): a mark moves by
// `by`, and an absent one starts at `by`.
template <class Store>
class MarkStore {
 public:
  MarkStore() = delete;

  static void Step(const std::string& name, int by) {
    Store::MarkPush(name, Store::MarkHas(name) ? Store::MarkPull(name) + by : by);
  }
};
