#pragma once

namespace engine {

// The easing curves the bars use to slide towards a new value.
class Easing {
 public:
  // Quadratic in and out: from `start` by `change` over `duration`, at time t (0 to duration).
  static float InOutQuad(float t, float start, float change, float duration) {
    float u = t / (duration / 2);
    if (u < 1) return change / 2 * u * u + start;
    return -change / 2 * ((u - 1) * (u - 3) - 1) + start;
  }
};

}  // namespace engine
