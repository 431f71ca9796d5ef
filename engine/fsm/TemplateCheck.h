#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/fsm/ActionRegistry.h"
#include "engine/fsm/CheckReport.h"
#include "engine/fsm/IdLookups.h"
#include "engine/fsm/Template.h"

namespace engine {
class Assets;
}

namespace engine::fsm {

// Reads a story template's JSON text and checks it against the registry: its structure, every
// action and field, the transitions, what can reach each state, and the ids the lookups know.
// Each finding names the template and as much of the place as applies:
//
//   Plot/Town/mark/Caravan, state "交易", action 2 "Fsm.Town.收回物品", field "物品数量", value "三": not a 32-bit integer
class TemplateCheck {
 public:
  // The folder under the content folder that holds every template.
  static constexpr std::string_view kFolder = "Plot";

  // The checked template, or null when the report got an error.
  static std::shared_ptr<const Template> Check(std::string_view text, const std::string& path,
                                               const ActionRegistry& registry, const IdLookups& ids,
                                               CheckReport& report);

  struct FolderResult {
    std::vector<std::string> templates;  // the addresses checked, in path order
    CheckReport report;
  };
  // Checks every .json file under Plot/ of the assets' content folder (none when it has no Plot/).
  static FolderResult CheckFolder(const Assets& assets, const ActionRegistry& registry, const IdLookups& ids);
};

}  // namespace engine::fsm
