#include "game/story/AbyssStoryCheck.h"

#include <algorithm>
#include <exception>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/fsm/CheckReport.h"
#include "engine/fsm/Template.h"
#include "engine/json/JsonText.h"
#include "game/abyss/Abyss.h"
#include "game/data/JsReader.h"

namespace {

constexpr const char* kEnd = "Fsm.Abyss.流程图结束";

std::string EndInLastLayer(const std::string& path, const std::string& state, std::size_t index) {
  return fmt::format("{}, state \"{}\", action {} \"{}\": layer {} is the last; its story ends on a card without "
                     "options, not with the start of another layer",
                     path, state, index + 1, kEnd, UI::Abyss::LastLayer);
}

}  // namespace

std::string AbyssStoryCheck::LayerAddress(int layer) { return fmt::format("Plot/Abyss/AbyssLevel{}", layer); }

void AbyssStoryCheck::Check(const engine::Assets& assets, const std::vector<std::string>& templates,
                            const std::set<std::string>& failedTables, engine::fsm::CheckReport& report) {
  for (int layer = 1; layer <= UI::Abyss::LastLayer; ++layer) {
    if (!failedTables.contains(LocationTable) && !Sys::JsReader::LocationTableList.Contains(layer))
      report.Error(fmt::format("{}: no row for layer {}; the expedition shows its name, background and depth",
                               LocationTable, layer));
    const std::string address = LayerAddress(layer);
    if (std::find(templates.begin(), templates.end(), address) == templates.end()) {
      report.Error(fmt::format("{}: no such story; every abyss layer from 1 to {} needs its own", address,
                               UI::Abyss::LastLayer));
      continue;
    }
    if (layer != UI::Abyss::LastLayer) continue;
    // Read as written, so that the rule is told even while the story has other errors.
    try {
      const auto text = assets.LoadText(address);
      nlohmann::ordered_json root;
      engine::JsonText::Failure failure;
      if (!text || !engine::JsonText::Parse(*text, root, failure)) continue;  // said by the story check
      const auto states = root.is_object() ? root.find("states") : root.end();
      if (states == root.end() || !states->is_array()) continue;
      for (const auto& state : *states) {
        const auto name = state.is_object() ? state.find("name") : state.end();
        const auto actions = state.is_object() ? state.find("actions") : state.end();
        if (name == state.end() || !name->is_string() || actions == state.end() || !actions->is_array()) continue;
        for (std::size_t i = 0; i < actions->size(); ++i)
          if ((*actions)[i].is_object() && (*actions)[i].value("action", "") == kEnd)
            report.Error(EndInLastLayer(address, name->get<std::string>(), i));
      }
    } catch (const std::exception&) {  // said by the story check
    }
  }
}

void AbyssStoryCheck::CheckLayer(int layer, const engine::fsm::Template& story, engine::fsm::CheckReport& report) {
  if (layer != UI::Abyss::LastLayer) return;
  for (const auto& state : story.states)
    for (std::size_t i = 0; i < state.actions.size(); ++i)
      if (state.actions[i].type && state.actions[i].type->name == kEnd)
        report.Error(EndInLastLayer(story.path, state.name, i));
}
