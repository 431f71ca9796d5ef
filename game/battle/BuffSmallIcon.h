#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/widgets/Image.h"
#include "game/battle/BattleAttr.h"

namespace UI {

// A small marker on a unit card for one attribute: shown while a negative buff of the unit lowers
// that attribute. The card shows and hides it; it has no behaviour of its own.
class BuffSmallIcon : public engine::Component {
 public:
  Battle::BattleAttr attrType = Battle::BattleAttr::None;
  engine::Ref<engine::Image> buffIcon;
};

}  // namespace UI
