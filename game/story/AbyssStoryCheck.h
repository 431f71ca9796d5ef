#pragma once
#include <set>
#include <string>
#include <vector>

namespace engine {
class Assets;
}
namespace engine::fsm {
class CheckReport;
struct Template;
}  // namespace engine::fsm

// The abyss's own checks of its stories, beyond what every template is checked for: one story per
// layer 1 to 9 under "Plot/Abyss/AbyssLevel", a location row per layer (its name, background and
// depth), no end of the layer's story in the last layer, which has no layer to start, and no mark
// test of a mark that no layer's story sets (marks carry over between layers and expeditions, so
// any layer may set it). Lines take the story check's form:
//
//   Plot/Abyss/AbyssLevel9, state "归途", action 1 "Fsm.Abyss.流程图结束": ...
class AbyssStoryCheck {
 public:
  AbyssStoryCheck() = delete;

  static constexpr const char* LocationTable = "JsonL2/Place/location";
  // "Plot/Abyss/AbyssLevel" + layer.
  static std::string LayerAddress(int layer);

  // Over the addresses the story check found and the loaded tables. The location rows are left
  // out when their table is named in `failedTables` (its own error says why).
  static void Check(const engine::Assets& assets, const std::vector<std::string>& templates,
                    const std::set<std::string>& failedTables, engine::fsm::CheckReport& report);
  // A checked layer story's own rule, for the check above and for whoever loads a layer.
  static void CheckLayer(int layer, const engine::fsm::Template& story, engine::fsm::CheckReport& report);
};
