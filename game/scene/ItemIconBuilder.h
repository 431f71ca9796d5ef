#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "game/ui/ItemIcon.h"

// Builds an item icon under a card or popup: the quality frame, the item picture, the count label
// (hidden) and six refining stars (hidden), on a pressable object.
class ItemIconBuilder {
 public:
  static constexpr int kStars = 6;
  static ItemIcon& Build(engine::GameObject& parent, const std::string& name, engine::Vec2 topLeft, float side = 160);
};
