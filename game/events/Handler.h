#pragma once
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Object.h"

namespace Event {

// One callback on the event bus: a receiving object and one of its member functions, which takes a
// payload of one class. A handler is known by that pair alone, so two handlers made apart for the
// same object and function are equal; a receiver unregisters by naming the pair again.
// The receiver is not owned. A receiver that is a scene object or component is checked before
// every call: once it is destroyed its handler is never called again (see Alive).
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
  // False once a receiver that is a scene object or component has been destroyed.
  bool Alive() const { return target_->Alive(); }

 private:
  struct Target {
    virtual ~Target() = default;
    virtual void Call(const void* payload) const = 0;
    virtual bool Same(const Target& other) const = 0;
    virtual bool Alive() const = 0;
  };

  template <class T, class C>
  struct Member final : Target {
    Member(C* r, void (C::*o)(const T&)) : receiver(r), op(o) {
      if constexpr (std::is_base_of_v<engine::Object, C>) {
        const engine::Object& obj = *r;
        slot = obj.SlotIndex();
        generation = obj.SlotGeneration();
      }
    }
    bool Alive() const override {
      if constexpr (std::is_base_of_v<engine::Object, C>) return engine::Object::IsAlive(slot, generation);
      return true;
    }
    void Call(const void* payload) const override { (receiver->*op)(*static_cast<const T*>(payload)); }
    bool Same(const Target& other) const override {
      const auto* m = dynamic_cast<const Member*>(&other);
      // A receiver that is a scene object or component is also known by its slot's generation: a
      // new object at a destroyed one's address is another receiver.
      return m != nullptr && m->receiver == receiver && m->op == op && m->slot == slot &&
             m->generation == generation;
    }
    C* receiver;
    void (C::*op)(const T&);
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
  };

  explicit Handler(std::shared_ptr<const Target> target) : target_(std::move(target)) {}
  static void CheckTarget(bool present);

  std::shared_ptr<const Target> target_;
};

}  // namespace Event
