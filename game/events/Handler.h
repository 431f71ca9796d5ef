#pragma once
#include <memory>
#include <type_traits>
#include <utility>

namespace Event {

// One callback on the event bus: a receiving object and one of its member functions, which takes a
// payload of one class. A handler is known by that pair alone, so two handlers made apart for the
// same object and function are equal; a receiver unregisters by naming the pair again.
// The receiver is not owned: it must unregister before it goes away.
class Handler {
 public:
  // Throws std::invalid_argument when the receiver or the function is missing.
  template <class T, class C>
  static Handler Of(std::type_identity_t<C>* receiver, void (C::*op)(const T&)) {
    CheckTarget(receiver != nullptr && op != nullptr);
    return Handler(std::make_shared<const Member<T, C>>(receiver, op));
  }

  // `payload` points to an object of the handler's payload class.
  void Call(const void* payload) const { target_->Call(payload); }

  bool operator==(const Handler& other) const { return target_->Same(*other.target_); }

 private:
  struct Target {
    virtual ~Target() = default;
    virtual void Call(const void* payload) const = 0;
    virtual bool Same(const Target& other) const = 0;
  };

  template <class T, class C>
  struct Member final : Target {
    Member(C* r, void (C::*o)(const T&)) : receiver(r), op(o) {}
    void Call(const void* payload) const override { (receiver->*op)(*static_cast<const T*>(payload)); }
    bool Same(const Target& other) const override {
      const auto* m = dynamic_cast<const Member*>(&other);
      return m != nullptr && m->receiver == receiver && m->op == op;
    }
    C* receiver;
    void (C::*op)(const T&);
  };

  explicit Handler(std::shared_ptr<const Target> target) : target_(std::move(target)) {}
  static void CheckTarget(bool present);

  std::shared_ptr<const Target> target_;
};

}  // namespace Event
