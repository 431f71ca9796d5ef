#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TextLabel.h"

namespace UI {

// A list card of a character with a team mark. No window of the game uses it; kept for the
// scene's authors.
class TeamListCard : public engine::Component {
 public:
  engine::Ref<engine::TextLabel> nameText;
  engine::Ref<engine::Button> select;
  engine::Ref<engine::GameObject> organizeStatus;
  int id = 0;
  int index = 0;

  void SetOrganizeStatus(bool input);
};

}  // namespace UI
