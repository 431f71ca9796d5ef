#pragma once
#include <memory>
#include <utility>

namespace Data {

// One node of a doubly linked list: its element and both neighbours. A node owns the node after it
// (so a chain frees itself) and only points back at the one before it; Prev always starts empty.
template <class T>
class DBNode {
 public:
  DBNode() = default;
  explicit DBNode(T data) : Data(std::move(data)) {}
  DBNode(T data, std::unique_ptr<DBNode> next) : Data(std::move(data)), Next(std::move(next)) {}

  // Frees the chain behind this node one node at a time, so a long list cannot overflow the stack.
  ~DBNode() {
    std::unique_ptr<DBNode> rest = std::move(Next);
    while (rest) rest = std::move(rest->Next);
  }

  DBNode(const DBNode&) = delete;
  DBNode& operator=(const DBNode&) = delete;

  T Data{};
  std::unique_ptr<DBNode> Next;
  DBNode* Prev = nullptr;
};

}  // namespace Data
