#pragma once
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"

namespace engine {

// A text the player types into (gift codes). `SetText` is what typing does: it tells the listeners.
class InputField : public Behaviour {
 public:
  const std::string& Text() const { return text_; }
  void SetText(std::string text);
  std::string placeholder;
  bool interactable = true;
  std::function<void(const std::string&)> onValueChanged;

  bool HandlesPointer() const override { return true; }
  bool IsRaycastTarget() const override { return true; }

 private:
  std::string text_;
};

}  // namespace engine
