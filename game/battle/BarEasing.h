#pragma once
#include "engine/widgets/Slider.h"

namespace UI {

// How a unit bar slides to a new share: it restarts whenever the share it aims at changes, and
// runs 14 fixed steps on the quadratic in-and-out curve, the last one landing on the target.
class BarEasing {
 public:
  // value / max, 0 for a maximum of 0 or less.
  static float Share(int value, int max);
  // Aims at a new share: the easing restarts from the old target when the share changes.
  static void Aim(float share, float& up, float& target, float& play);
  // One fixed step of the easing (nothing once play reached 1).
  static void Step(engine::Slider* bar, float up, float target, float& play);
};

}  // namespace UI
