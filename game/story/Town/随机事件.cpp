/*
 * Draws one event by weight, with the probability left over standing for no branch.
 */
#include "game/story/Town/随机事件.h"

#include "game/battle/Calculate.h"

namespace Fsm::Town {

void 随机事件::OnEnter() {
  if (!事件组) return;
  std::vector<float> weights;
  float sum = 0;
  for (const 随机事件组& branch : *事件组) {
    weights.push_back(branch.触发概率);
    sum += branch.触发概率;
  }
  // The rest takes the index after the last branch: 0.3 and 0.5 leave about 0.2 at index 2, which
  // equals the group's size and so picks the fallback event below.
  weights.push_back(1 - sum);
  const auto index = static_cast<std::size_t>(Battle::Calculate::RandomValue(weights));
  Send(index < 事件组->size() ? (*事件组)[index].触发事件 : 未随机到的事件);
}

}  // namespace Fsm::Town
