#pragma once
#include <string>

namespace Fsm::Abyss {

// One option of an abyss dialogue card or special window: its caption and the event it sends.
struct 对话按钮组 {
  std::string 按钮文本;
  std::string 触发事件;
};

}  // namespace Fsm::Abyss
