#pragma once
#include <string>

#include "game/state/IntRange.h"

// The story marks' step over a mark store (the town's or the abyss's saved marks): a mark moves by
// `by` (stopping at the int range's bounds), and an absent one starts at `by`.
template <class Store>
class MarkStore {
 public:
  MarkStore() = delete;

  static void Step(const std::string& name, int by) {
    Store::MarkPush(name, Store::MarkHas(name) ? Data::IntRange::Add(Store::MarkPull(name), by) : by);
  }
};
