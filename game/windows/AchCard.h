#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/widgets/TextLabel.h"
#include "game/ui/AchievementCard.h"

namespace UI {

// A card of the achievements window (template "AchAllCard"): the small card's name and gained
// mark, with the achievement's description and points below.
class AchCard : public AchievementCard {
 public:
  static constexpr const char* Template = "AchAllCard";

  engine::Ref<engine::TextLabel> descText;
  engine::Ref<engine::TextLabel> pointText;
  // The achievement shown.
  int id = 0;
  // Nothing writes or reads it.
  int point = 0;

  void SetDesc(const std::string& desc);
  void SetPoint(int points);
};

}  // namespace UI
