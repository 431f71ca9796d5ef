#pragma once

#include <optional>
#include <vector>

#include "game/story/Town/对话按钮组.h"
#include "game/story/TownAction.h"

namespace Fsm::Town {

// The dialogue: the state's text, the first waiting coloured line, and one button per option.
// An option acts once per entry: its click (while the entry is current and no other option of it
// was chosen) plays the click sound, takes its energy, refreshes the status panels and sends its
// event. Whether it can be pressed is decided once, on entering.
class 设置显示文本 : public TownAction {
 public:
  std::optional<std::vector<对话按钮组>> 选项;
  void OnEnter() override;
};

}  // namespace Fsm::Town
