#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/story/Town/随机事件组.h"
#include "game/story/TownAction.h"

namespace Fsm::Town {

// Sends one branch's event, drawn by the branches' probabilities, or the event for none with the
// rest of 1 (no band when they add up to more). Without branches it sends nothing.
class 随机事件 : public TownAction {
 public:
  std::optional<std::vector<随机事件组>> 事件组;
  std::string 未随机到的事件;
  void OnEnter() override;
};

}  // namespace Fsm::Town
