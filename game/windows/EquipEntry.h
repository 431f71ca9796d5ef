#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/widgets/TextLabel.h"

namespace UI {

// One attribute line of an item popup (template "EquipEntryCard"): a name and a value.
class EquipEntry : public engine::Component {
 public:
  engine::Ref<engine::TextLabel> entryNameText;
  engine::Ref<engine::TextLabel> entryValueText;

  void Set(const std::string& entryName, const std::string& entryValue);
};

}  // namespace UI
