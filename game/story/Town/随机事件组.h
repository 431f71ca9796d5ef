#pragma once
#include <string>

namespace Fsm::Town {

// One branch of a random event: its probability (a fraction of 1) and the event it sends.
struct 随机事件组 {
  float 触发概率 = 0;
  std::string 触发事件;
};

}  // namespace Fsm::Town
