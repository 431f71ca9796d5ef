#pragma once

namespace Fsm::Abyss {

// A loot item (or, for the equipment gift, a piece) a story puts into the expedition's bag, and how many.
struct 指定物品 {
  int 物品id = 0;
  int 物品数量 = 0;
};

}  // namespace Fsm::Abyss
