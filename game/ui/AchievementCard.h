#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/widgets/TextLabel.h"

namespace UI {

// The small achievement card (template "AchSmallCard"): an achievement's name and a mark shown
// when it is gained. The ending window lists this run's achievements with it.
class AchievementCard : public engine::Behaviour {
 public:
  static constexpr const char* Template = "AchSmallCard";

  engine::Ref<engine::TextLabel> nameText;
  engine::Ref<engine::GameObject> success;

  void SetSuccess(bool gained);
  void SetName(const std::string& name);
};

}  // namespace UI
