#pragma once
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "game/state/EquipSave.h"
#include "game/ui/LoadDataWindow.h"
#include "game/windows/ItemPopup.h"

namespace UI {

// The popup of an equipment piece: its header and icon with refining stars, its rolled attributes
// in two columns, one line per refined bonus, and up to two buttons.
class PlayerEquipConfirm : public ItemPopup {
 public:
  // Set in the scene; the popup does not read it.
  engine::Ref<LoadDataWindow> loadDataWindow;

  // A piece without an equipment-table row or with a quality without a frame throws
  // std::out_of_range and leaves the buttons as they were.
  void Set(const Data::ItemData::EquipSave& input, const std::string& buttonName, Callback call, Callback takeCall);
  void Set(const Data::ItemData::EquipSave& input, const std::string& buttonName, const std::string& takeButtonName,
           Callback call, Callback takeCall);
  // One line per bonus: block (BD) as its value × 100 with "%", the others plain.
  void SetRefined(const Values& refined);
};

}  // namespace UI
