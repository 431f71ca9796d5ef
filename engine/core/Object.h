#pragma once
#include <cstdint>

namespace engine {

// Base of everything a checked reference can point at (scene objects and their components).
// Each live object owns a slot in a process-wide table; the slot's generation changes when the
// object dies, so every reference taken earlier reads as absent from then on.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  std::uint32_t SlotIndex() const { return slot_; }
  std::uint32_t SlotGeneration() const { return generation_; }

  // True while the object in slot `index` is the one that had `generation`.
  static bool IsAlive(std::uint32_t index, std::uint32_t generation);

 private:
  std::uint32_t slot_;
  std::uint32_t generation_;
};

}  // namespace engine
