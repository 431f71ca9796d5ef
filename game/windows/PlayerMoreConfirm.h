#pragma once
#include <string>
#include <vector>

#include "game/state/StackSave.h"
#include "game/windows/ItemPopup.h"

namespace UI {

// The popup of a gift or a food: its header and icon, a title and subtitle over its effects (the
// favour it gives and its preferred partners; the state it restores and the buffs it gives and
// clears), and up to two buttons.
class PlayerMoreConfirm : public ItemPopup {
 public:
  engine::Ref<engine::TextLabel> titleText;
  engine::Ref<engine::TextLabel> subTitleText;

  // An entry without a table row or with a quality without a frame throws std::out_of_range and
  // leaves the buttons as they were.
  void Set(const Data::ItemData::GiftSave& input, const std::string& buttonName, const std::string& takeButtonName,
           Callback call, Callback takeCall);
  void Set(const Data::ItemData::FoodSave& input, const std::string& buttonName, const std::string& takeButtonName,
           Callback call, Callback takeCall);
  // One line per text; a text with "-" is split there into the name and the value columns.
  void SetRefined(const std::vector<std::string>& str);

 private:
  // The row of that id: its icon without stars, name, quality and description. Throws
  // std::out_of_range without one.
  template <class Row>
  const Row& PutRow(const engine::OrderedMap<int, Row>& table, int id, const char* tableName, const std::string& folder);
  void PutTitles(const std::string& title, const std::string& subTitle);
  void PutButtons(const std::string& buttonName, const std::string& takeButtonName, Callback call, Callback takeCall);
};

}  // namespace UI
