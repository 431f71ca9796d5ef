#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine::fsm {

// A game enumeration as templates may name it: its members by name and number, in the game's order.
struct Enumeration {
  std::string name;
  std::vector<std::pair<std::string, std::int32_t>> members;

  std::optional<std::int32_t> Number(const std::string& member) const {
    for (const auto& [n, v] : members)
      if (n == member) return v;
    return std::nullopt;
  }
  bool Has(std::int64_t number) const {
    for (const auto& m : members)
      if (m.second == number) return true;
    return false;
  }
};

}  // namespace engine::fsm
