#pragma once
#include <string>

namespace Data::UI {

// An interface icon entry. Part of the data vocabulary; nothing fills it.
struct Icon {
  int Id = 0;
  std::string Name;
  int Count = 0;
};

}  // namespace Data::UI
