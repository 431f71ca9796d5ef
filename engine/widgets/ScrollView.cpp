/*
 * Stores the scroll position, each axis clamped separately to 0 to 1.
 */
#include "engine/widgets/ScrollView.h"

#include <algorithm>

namespace engine {

void ScrollView::SetNormalizedPosition(Vec2 p) { position_ = {std::clamp(p.x, 0.f, 1.f), std::clamp(p.y, 0.f, 1.f)}; }

}  // namespace engine
