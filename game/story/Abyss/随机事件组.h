#pragma once
#include <string>

namespace Fsm::Abyss {

// A branch of a random event by probability. Declared for templates of the old tools; the abyss's
// random event takes the town's branches (Fsm::Town::随机事件组).
struct 随机事件组 {
  float 触发概率 = 0;
  std::string 触发事件;
};

}  // namespace Fsm::Abyss
