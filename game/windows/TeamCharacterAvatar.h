#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/widgets/Image.h"

namespace UI {

// One slot of the party window's avatar strip: the character's small picture, the mark of the
// character on show and the mark of a member of the exploring team.
class TeamCharacterAvatar : public engine::Component {
 public:
  engine::Ref<engine::Image> characterImage;
  engine::Ref<engine::GameObject> select;
  engine::Ref<engine::GameObject> organizeStatus;

  // Each mark is switched only when it differs from the wanted state.
  void SetSelect(bool shown);
  void SetOrganize(bool shown);
};

}  // namespace UI
