#pragma once
#include <memory>
#include <utility>

#include "game/data/DBNode.h"
#include "game/data/IList.h"

namespace Data {

// A doubly linked list behind a head node that holds no element. Elements sit at positions 1 to
// the length after the head; position 0 names the head. The tail is the last node, or the head
// while the list is empty. A position outside 0 to the length makes an operation do nothing or
// yield the default of T.
template <class T>
class DBLinkList : public IList<T> {
 public:
  using Node = DBNode<T>;

  DBLinkList() : _head(std::make_unique<Node>()), _tail(_head.get()) {}
  DBLinkList(const DBLinkList&) = delete;
  DBLinkList& operator=(const DBLinkList&) = delete;

  int GetLength() const override { return _count; }
  bool IsEmpty() const override { return _head->Next == nullptr; }

  // 0 when 0 <= index <= the length, else -1.
  int IsIndexValid(int index) const { return index >= 0 && index <= _count ? 0 : -1; }

  // The node `index` steps after the head (the head for 0); null for an invalid position.
  Node* GetNode(int index) const {
    if (IsIndexValid(index) != 0) return nullptr;
    Node* node = _head.get();
    for (int i = 0; i < index; ++i) node = node->Next.get();
    return node;
  }

  T operator[](int index) const override { return GetElem(index); }
  T GetElem(int index) const override {
    if (index == 0 || IsIndexValid(index) != 0) return T{};
    return GetNode(index)->Data;
  }

  void Add(T item) override { InsertAfter(_tail, std::move(item)); }

  void AddPost(T item, int index) override {
    if (Node* at = GetNode(index)) InsertAfter(at, std::move(item));
  }

  // Index 0 and 1 both insert at the front.
  void AddPre(T item, int index) override {
    if (IsIndexValid(index) != 0) return;
    InsertAfter(GetNode(index == 0 ? 0 : index - 1), std::move(item));
  }

  // Index 0 counts as 1.
  T Delete(int index) override {
    if (IsEmpty() || IsIndexValid(index) != 0) return T{};
    return Unlink(GetNode(index == 0 ? 1 : index));
  }

  T Delete(const T& item, bool /*isSecond*/) override {
    for (Node* node = _head->Next.get(); node != nullptr; node = node->Next.get())
      if (node->Data == item) return Unlink(node);
    return T{};
  }

  int GetPos(const T& item) const override {
    int before = 0;
    for (const Node* node = _head->Next.get(); node != nullptr; node = node->Next.get(), ++before)
      if (node->Data == item) return before;
    return -1;
  }

  void Clear() override {
    _head->Next.reset();
    _tail = _head.get();
    _count = 0;
  }

 private:
  // Links a new node right after `at`; the tail follows when `at` was the last node, whichever
  // operation inserts.
  void InsertAfter(Node* at, T item) {
    auto node = std::make_unique<Node>(std::move(item), std::move(at->Next));
    node->Prev = at;
    if (node->Next) node->Next->Prev = node.get();
    if (at == _tail) _tail = node.get();
    at->Next = std::move(node);
    ++_count;
  }

  // Joins the node's neighbours, moves the tail back when the node was last, and yields its element.
  T Unlink(Node* node) {
    Node* prev = node->Prev;
    std::unique_ptr<Node> owned = std::move(prev->Next);
    prev->Next = std::move(owned->Next);
    if (prev->Next) prev->Next->Prev = prev;
    if (_tail == node) _tail = prev;
    owned->Prev = nullptr;
    --_count;
    return std::move(owned->Data);
  }

  std::unique_ptr<Node> _head;
  Node* _tail;
  int _count = 0;
};

}  // namespace Data
