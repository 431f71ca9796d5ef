#pragma once
#include <string>

namespace Data::PartnerData {

// A partner's description. Part of the data vocabulary; no table is loaded into it.
struct Partner {
  std::string Name;
  std::string Description;
};

}  // namespace Data::PartnerData
