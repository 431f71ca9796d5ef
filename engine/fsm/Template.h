#pragma once
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/fsm/ActionTraits.h"
#include "engine/fsm/ActionType.h"

namespace engine::fsm {

// A checked story template, ready to run: its address, its host, its start state and its states,
// each with its description, its actions (the registered type and the checked field values, member
// names turned into numbers) and its transitions by event to a state's position.
struct Template {
  static constexpr std::string_view kFinished = "FINISHED";

  struct ActionUse {
    std::shared_ptr<const ActionType> type;
    nlohmann::ordered_json fields = nlohmann::ordered_json::object();
  };
  struct State {
    std::string name;
    std::string description;
    std::vector<ActionUse> actions;
    std::vector<std::pair<std::string, std::size_t>> transitions;

    std::optional<std::size_t> Target(std::string_view event) const {
      for (const auto& [e, to] : transitions)
        if (e == event) return to;
      return std::nullopt;
    }
  };

  std::string path;
  Host host = Host::Town;
  std::size_t start = 0;
  std::vector<State> states;
};

}  // namespace engine::fsm
