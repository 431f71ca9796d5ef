#pragma once
#include <cstdint>

#include "game/data/EnumGroup.h"
#include "game/story/TownAction.h"

// Raises or lowers a partner's favour and queues the coloured line naming the partner.
class FavourChangeAction : public TownAction {
 public:
  std::int32_t 人物 = static_cast<std::int32_t>(EnumGroup::Character::漓梦);

 protected:
  void Change(std::int32_t amount, bool raise);
};
