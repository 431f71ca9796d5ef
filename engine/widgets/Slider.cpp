/*
 * Clamps before comparing, so pushing past an end already reached reports nothing.
 */
#include "engine/widgets/Slider.h"

#include <algorithm>

namespace engine {

void Slider::SetValue(float v) {
  v = std::clamp(v, 0.f, 1.f);
  if (v == value_) return;
  value_ = v;
  if (onValueChanged) onValueChanged(v);
}

}  // namespace engine
