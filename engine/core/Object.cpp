#include "engine/core/Object.h"

#include <vector>

namespace engine {
namespace {

struct SlotTable {
  std::vector<std::uint32_t> generations;  // current generation per slot; odd = occupied
  std::vector<std::uint32_t> free;
};

// Never destroyed: a reference held by a static (an ad still playing when the game quits, say)
// may still ask whether its object lives while the process exits.
SlotTable& Table() {
  static SlotTable* table = new SlotTable;
  return *table;
}

}  // namespace

Object::Object() {
  auto& t = Table();
  if (!t.free.empty()) {
    slot_ = t.free.back();
    t.free.pop_back();
  } else {
    slot_ = static_cast<std::uint32_t>(t.generations.size());
    t.generations.push_back(0);
  }
  generation_ = ++t.generations[slot_];  // odd while alive
}

Object::~Object() {
  auto& t = Table();
  ++t.generations[slot_];  // even: dead, and no earlier reference matches again
  t.free.push_back(slot_);
}

bool Object::IsAlive(std::uint32_t index, std::uint32_t generation) {
  const auto& g = Table().generations;
  return generation != 0 && index < g.size() && g[index] == generation;
}

}  // namespace engine
