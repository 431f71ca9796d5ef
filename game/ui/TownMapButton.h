#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/data/EnumGroup.h"

namespace UI {

// A district's button on the town map: the district it opens (an EnumGroup::TownPlace value set
// where the scene is built) and the container of the portraits of the people found there.
class TownMapButton : public engine::Behaviour {
 public:
  int 地点类型 = 0;
  engine::Ref<engine::GameObject> figureAvatarList;

  EnumGroup::TownPlace 地点() const { return static_cast<EnumGroup::TownPlace>(地点类型); }
};

}  // namespace UI
