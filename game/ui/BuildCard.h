#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TextLabel.h"

// A building's story card in a district window (template "BuildCard"): the story's title and
// line, the button that starts it and the "unread" dot.
class BuildCard : public engine::Behaviour {
 public:
  static constexpr const char* Template = "BuildCard";

  engine::Ref<engine::TextLabel> nameText;
  engine::Ref<engine::TextLabel> infoText;
  engine::Ref<engine::Button> button;
  engine::Ref<engine::GameObject> noReadPoint;
  int eventID = 0;
};
