#pragma once
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {

// A pressable control. A click reaches its listeners only while it is interactable: its own flag
// set, enabled, and every canvas group above it interactable.
class Button : public Behaviour {
 public:
  using Listener = std::function<void()>;

  bool interactable = true;

  std::uint64_t AddListener(Listener listener);
  void RemoveListener(std::uint64_t id);
  void RemoveAllListeners();
  std::size_t ListenerCount() const { return listeners_.size(); }

  bool IsInteractable() const;
  // Calls the listeners as a click would (whether or not input could reach the button).
  void Click();

  bool HandlesPointer() const override { return true; }
  bool IsRaycastTarget() const override { return true; }
  void OnPointerClick() override;

 private:
  std::vector<std::pair<std::uint64_t, Listener>> listeners_;
  std::uint64_t nextId_ = 1;
};

}  // namespace engine
