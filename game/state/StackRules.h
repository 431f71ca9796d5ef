#pragma once
#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "game/state/IntRange.h"

namespace Data {

// The rules of the three stack inventories (loot items, food, gifts). Pushing never makes a second
// stack for an id, but other code may append stacks of its own, so every rule acts on the first
// stack of the id in list order. Quantities stop at the int range.
class StackRules {
 public:
  template <class Stack>
  using List = std::vector<std::shared_ptr<Stack>>;

  StackRules() = delete;

  // The first stack of the id, or the end of the list.
  template <class Stack>
  static auto First(List<Stack>& list, int id) {
    return std::find_if(list.begin(), list.end(), [id](const auto& stack) { return stack && stack->ID == id; });
  }

  // Adds count to the first stack of id, or appends a new stack {id, count}.
  template <class Stack>
  static void Push(List<Stack>& list, int id, int count) {
    auto stack = First(list, id);
    if (stack != list.end()) {
      (*stack)->Quantity = IntRange::Add((*stack)->Quantity, count);
      return;
    }
    auto added = std::make_shared<Stack>();
    added->ID = id;
    added->Quantity = count;
    list.push_back(std::move(added));
  }

  // Takes count from the first stack of id when it holds that many (the stack stays, also at 0).
  template <class Stack>
  static bool PullTested(List<Stack>& list, int id, int count) {
    auto stack = First(list, id);
    if (stack == list.end() || (*stack)->Quantity < count) return false;
    (*stack)->Quantity = IntRange::Sub((*stack)->Quantity, count);
    return true;
  }

  // Takes count from the first stack of id untested: a stack that would hold nothing or less is
  // removed.
  template <class Stack>
  static void Take(List<Stack>& list, int id, int count) {
    auto stack = First(list, id);
    if (stack == list.end()) return;
    int left = IntRange::Sub((*stack)->Quantity, count);
    if (left > 0)
      (*stack)->Quantity = left;
    else
      list.erase(stack);
  }

  template <class Stack>
  static int Quantity(List<Stack>& list, int id) {
    auto stack = First(list, id);
    return stack == list.end() ? 0 : (*stack)->Quantity;
  }

  // For each id in order, removes the first stack of that id whatever its quantity.
  template <class Stack>
  static void RemoveIds(List<Stack>& list, const std::vector<int>& ids) {
    for (int id : ids) {
      auto stack = First(list, id);
      if (stack != list.end()) list.erase(stack);
    }
  }

  // Stacks whose table row has quality 6, whatever their quantities.
  template <class Stack, class Row>
  static int CountQuality6(const List<Stack>& list, const engine::OrderedMap<int, Row>& table) {
    return static_cast<int>(std::count_if(list.begin(), list.end(), [&table](const auto& stack) {
      const Row* row = stack ? table.Find(stack->ID) : nullptr;
      return row != nullptr && row->Quality == 6;
    }));
  }
};

}  // namespace Data
