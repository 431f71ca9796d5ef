#pragma once
#include <string>

#include "engine/core/Object.h"

namespace engine {

class GameObject;

// Something attached to a scene object: a widget, a manager, a window. Components live exactly as
// long as their object, and are destroyed with it.
class Component : public Object {
 public:
  Component() = default;
  ~Component() override = default;

  GameObject& Owner() const { return *owner_; }

  // A disabled component is not drawn, takes no input and (for behaviours) runs no hooks.
  bool enabled = true;
  bool IsBehaviour() const { return isBehaviour_; }

  // Receives pointer events when a press lands on its object (buttons and press handlers).
  virtual bool HandlesPointer() const { return false; }
  // Stops a press from reaching what lies below it (images and other solid widgets).
  virtual bool IsRaycastTarget() const { return false; }

  // The component's class name as the console prints it ("TextLabel", "UI.LoadingWindow").
  std::string TypeName() const;

 protected:
  bool isBehaviour_ = false;

 private:
  friend class GameObject;
  GameObject* owner_ = nullptr;
};

}  // namespace engine
