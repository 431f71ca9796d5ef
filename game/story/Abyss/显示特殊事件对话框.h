#pragma once
#include <optional>
#include <vector>

#include "game/story/Abyss/对话按钮组.h"
#include "game/story/AbyssAction.h"

namespace Fsm::Abyss {

// A special event: the screen's special window with the state's text and one button per option
// ("点击继续" for an empty caption), opened. A press plays the click sound, starts the window's
// closing without waiting for it, sends the option's event, then runs one curse step. The window
// answers one press.
class 显示特殊事件对话框 : public AbyssAction {
 public:
  std::optional<std::vector<对话按钮组>> 选项;
  void OnEnter() override;
};

}  // namespace Fsm::Abyss
