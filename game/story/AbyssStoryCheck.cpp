/*
 * Checks the abyss's stories in two steps. Check first walks the layers, reporting missing rows,
 * missing stories and an end action in the last layer, while it gathers the marks that are set and
 * the marks that are tested. Only then does it hold the tests against the marks. It reads the
 * stories as raw JSON, whereas CheckLayer applies the last-layer rule to a loaded template; both
 * take their message from EndInLastLayer.
 */
#include "game/story/AbyssStoryCheck.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <iterator>
#include <optional>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/fsm/CheckReport.h"
#include "engine/fsm/Template.h"
#include "engine/json/JsonText.h"
#include "game/abyss/Abyss.h"
#include "game/data/JsReader.h"

namespace {

// These names are compared with the "action" text of the raw stories, and kEnd also with the type
// name in a template. An action renamed elsewhere must be renamed here too, or its rule silently
// stops matching.
constexpr const char* kEnd = "Fsm.Abyss.流程图结束";
constexpr const char* kMarkTest = "Fsm.Abyss.剧情标记判断";
constexpr const char* kMarkChanges[] = {"Fsm.Abyss.剧情标记设置", "Fsm.Abyss.剧情标记自增", "Fsm.Abyss.剧情标记自减"};

std::string EndInLastLayer(const std::string& path, const std::string& state, std::size_t index) {
  return fmt::format("{}, state \"{}\", action {} \"{}\": layer {} is the last; its story ends with an ending "
                     "(Fsm.Abyss.结局) or on a card without options, not with the start of another layer",
                     path, state, index + 1, kEnd, UI::Abyss::LastLayer);
}

// Every action object of a story as written (state name, position, the action), so that the rules
// are told even while the story has other errors; a story that cannot be read is skipped (the
// story check says why).
void EachAction(const engine::Assets& assets, const std::string& address,
                const std::function<void(const std::string&, std::size_t, const nlohmann::ordered_json&)>& visit) {
  // The catch also covers what `visit` throws, for example when an "action" field is not a text;
  // the rest of that story is then left unvisited.
  try {
    const auto text = assets.LoadText(address);
    nlohmann::ordered_json root;
    engine::JsonText::Failure failure;
    if (!text || !engine::JsonText::Parse(*text, root, failure)) return;
    // Both arms yield root.end() when there is nothing to read, so the one comparison below covers
    // a root that is no object and a missing "states".
    const auto states = root.is_object() ? root.find("states") : root.end();
    if (states == root.end() || !states->is_array()) return;
    for (const auto& state : *states) {
      const auto name = state.is_object() ? state.find("name") : state.end();
      const auto actions = state.is_object() ? state.find("actions") : state.end();
      // Only the malformed state is passed over; the states after it are still visited.
      if (name == state.end() || !name->is_string() || actions == state.end() || !actions->is_array()) continue;
      // `i` also counts entries that are not objects, so a reported position matches the place in
      // the written list.
      for (std::size_t i = 0; i < actions->size(); ++i)
        if ((*actions)[i].is_object()) visit(name->get<std::string>(), i, (*actions)[i]);
    }
  } catch (const std::exception&) {  // said by the story check
  }
}

// The action's 标记名 when it is a text.
std::optional<std::string> MarkName(const nlohmann::ordered_json& action) {
  const auto name = action.find("标记名");
  if (name == action.end() || !name->is_string()) return std::nullopt;
  return name->get<std::string>();
}

}  // namespace

std::string AbyssStoryCheck::LayerAddress(int layer) { return fmt::format("Plot/Abyss/AbyssLevel{}", layer); }

void AbyssStoryCheck::Check(const engine::Assets& assets, const std::vector<std::string>& templates,
                            const std::set<std::string>& failedTables, engine::fsm::CheckReport& report) {
  // The marks some layer sets, and the mark tests to hold against them.
  struct MarkTest {
    std::string path, state;
    std::size_t index;
    std::string mark;
  };
  std::set<std::string> marksSet;
  // Held back until the loop over the layers is done, because a mark tested in layer 2 may be set
  // only in layer 7.
  std::vector<MarkTest> markTests;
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
    EachAction(assets, address, [&](const std::string& state, std::size_t i, const nlohmann::ordered_json& action) {
      const std::string type = action.value("action", "");
      // Stands before the return below, which drops actions without a 标记名 and would otherwise drop
      // an end action too.
      if (type == kEnd && layer == UI::Abyss::LastLayer) report.Error(EndInLastLayer(address, state, i));
      const auto mark = MarkName(action);
      if (!mark) return;
      if (type == kMarkTest) markTests.push_back({address, state, i, *mark});
      if (std::find(std::begin(kMarkChanges), std::end(kMarkChanges), type) != std::end(kMarkChanges))
        marksSet.insert(*mark);
    });
  }
  // A mark tested in two places and set in none gives two errors, each with its own place.
  for (const MarkTest& test : markTests)
    if (!marksSet.contains(test.mark))
      report.Error(fmt::format("{}, state \"{}\", action {} \"{}\": no abyss layer's story sets the mark \"{}\", so "
                               "the test would always compare 0",
                               test.path, test.state, test.index + 1, kMarkTest, test.mark));
}

void AbyssStoryCheck::CheckLayer(int layer, const engine::fsm::Template& story, engine::fsm::CheckReport& report) {
  if (layer != UI::Abyss::LastLayer) return;
  // An action may have no type, so the pointer is tested before its name is read.
  for (const auto& state : story.states)
    for (std::size_t i = 0; i < state.actions.size(); ++i)
      if (state.actions[i].type && state.actions[i].type->name == kEnd)
        report.Error(EndInLastLayer(story.path, state.name, i));
}
