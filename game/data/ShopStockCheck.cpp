#include "game/data/ShopStockCheck.h"

namespace Data {

std::vector<CheckLine> ShopStockCheck::Lines(const std::set<std::string>&) { return {}; }

}  // namespace Data
