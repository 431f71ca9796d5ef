#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/LayoutGroup.h"
#include "engine/widgets/TextLabel.h"

// A card of the town's message log (template "TownCardA"): the speaker's portrait and name beside
// the text, standing on the left or on the right.
class TownCard : public engine::Behaviour {
 public:
  static constexpr const char* Template = "TownCardA";

  engine::Ref<engine::Image> talkerImage;
  engine::Ref<engine::TextLabel> talkerText;
  engine::Ref<engine::TextLabel> talkText;
  engine::Ref<engine::LayoutGroup> infoGroup;

  void SetIconShow(bool shown);
  void SetMsg(const std::string& name, const std::string& text);
  // On the right the card's row runs the other way and the name is aligned right.
  void SetDirection(bool left);
};
