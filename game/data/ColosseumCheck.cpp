#include "game/data/ColosseumCheck.h"

namespace Data {

std::vector<CheckLine> ColosseumCheck::Lines(const std::set<std::string>&) { return {}; }

}  // namespace Data
