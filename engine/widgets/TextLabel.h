#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

enum class TextAlign { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// A text on screen. The text may hold colour tags: <color="green">…</color> or <color=#ff0000>…</color>.
class TextLabel : public Component {
 public:
  std::string text;
  Color color{0.1f, 0.1f, 0.1f, 1};
  TextAlign align = TextAlign::Center;
  float fontSize = 36;
  bool wrap = true;
  bool raycastTarget = false;

  bool IsRaycastTarget() const override { return raycastTarget; }
};

}  // namespace engine
