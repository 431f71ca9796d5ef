#pragma once
#include <string>

#include "engine/core/OrderedMap.h"

namespace Data::PlotData {

// The town plot path table: the folder of the town's story templates and the residential scene's
// one named story.
class Town {
 public:
  Town() = delete;

  static inline const std::string Path = "Plot\\Town";
  static inline const engine::OrderedMap<int, std::string> Residential{{1001, "街道"}};
};

}  // namespace Data::PlotData
