/*
 * Puts the name and the value into their labels, skipping a missing label.
 */
#include "game/windows/EquipEntry.h"

namespace UI {

void EquipEntry::Set(const std::string& entryName, const std::string& entryValue) {
  if (entryNameText) entryNameText->text = entryName;
  if (entryValueText) entryValueText->text = entryValue;
}

}  // namespace UI
