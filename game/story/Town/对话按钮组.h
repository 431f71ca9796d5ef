#pragma once
#include <string>

namespace Fsm::Town {

// One dialogue option of a template: its energy cost, caption and the event it sends when chosen.
struct 对话按钮组 {
  int 消耗的体力 = 0;
  std::string 按钮文本;
  std::string 触发事件;
};

}  // namespace Fsm::Town
