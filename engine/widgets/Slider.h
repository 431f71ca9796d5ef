#pragma once
#include <functional>

#include "engine/core/Component.h"

namespace engine {

// A bar with a value from 0 to 1 (the loading bar, health bars).
class Slider : public Component {
 public:
  float Value() const { return value_; }
  void SetValue(float v);
  std::function<void(float)> onValueChanged;

 private:
  float value_ = 0;
};

}  // namespace engine
