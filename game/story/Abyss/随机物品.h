#pragma once

namespace Fsm::Abyss {

// A request for random loot items: their quality (1 to 6) and how many draws.
struct 随机物品 {
  int 物品品质 = 0;
  int 物品数量 = 0;
};

}  // namespace Fsm::Abyss
