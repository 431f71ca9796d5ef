#pragma once
#include <climits>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TextLabel.h"

// A person's story card in a district window (template "ChartCard"): the portrait, the person's
// name, the story's line, the favour bar with its text, the button that starts the story and the
// "unread" dot.
class ChartCard : public engine::Behaviour {
 public:
  static constexpr const char* Template = "ChartCard";

  engine::Ref<engine::Image> figureImage;
  engine::Ref<engine::TextLabel> nameText;
  engine::Ref<engine::TextLabel> infoText;
  engine::Ref<engine::Slider> slider;
  engine::Ref<engine::TextLabel> faverText;
  engine::Ref<engine::Button> button;
  engine::Ref<engine::GameObject> noReadPoint;
  int Figure = INT_MIN;
  int eventID = 0;

  // The bar and "好感度:f/d": d is 100 below 100 favour and the favour cap from there on.
  void SetFavour(int favour);
};
