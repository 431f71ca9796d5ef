#pragma once
#include "engine/widgets/Image.h"
#include "engine/widgets/TextLabel.h"

namespace UI {

// Writes a quality into the popups' labels: its name in its colour, and its frame picture. A
// quality outside the tables leaves the label empty and the frame as it was.
class QualityText {
 public:
  static void Put(engine::TextLabel* label, int quality);
  static void PutFrame(engine::Image* frame, int quality);
};

}  // namespace UI
