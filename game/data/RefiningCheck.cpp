#include "game/data/RefiningCheck.h"

namespace Data {

std::vector<CheckLine> RefiningCheck::Lines(const std::set<std::string>&) { return {}; }

}  // namespace Data
