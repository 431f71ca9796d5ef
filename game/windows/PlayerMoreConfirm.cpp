/*
 * Fills one popup layout for two kinds of goods, gifts and foods. Each Set first has PutRow find
 * the table row and write the header, then fills the main values, the two titles and a list of
 * text lines, and sets the buttons last. A missing row therefore throws before titles, lines or
 * buttons are touched.
 */
#include "game/windows/PlayerMoreConfirm.h"

#include <stdexcept>
#include <utility>

#include "engine/log/Log.h"
#include "game/data/JsReader.h"

namespace UI {

namespace {

// An unknown buff is logged and shown as its number, so one bad id does not stop the rest of the
// popup.
std::string BuffName(int id) {
  if (const auto* buff = Sys::JsReader::BuffTableList.Find(id)) return buff->Name;
  engine::Log::Error("[PlayerMoreConfirm] Buff 表中没有 ID {}", id);
  return std::to_string(id);
}

}  // namespace

void PlayerMoreConfirm::Set(const Data::ItemData::GiftSave& input, const std::string& buttonName,
                            const std::string& takeButtonName, Callback call, Callback takeCall) {
  const auto& row = PutRow(Sys::JsReader::GiftTables, input.ID, "礼物表", "UI/Goods/gift/");
  PutTitles("增加的好感度", "偏好伙伴");
  SetMain({{Battle::BattleAttr::FB, static_cast<double>(row.Value)}});
  std::vector<std::string> partners;
  for (const auto& [figure, extra] : row.MoreValue) {
    const auto* role = Sys::JsReader::RoleFigureList.Find(figure);
    // A partner without a role row is listed by its number.
    partners.push_back(role ? role->Name : std::to_string(figure));
  }
  SetRefined(partners);
  PutButtons(buttonName, takeButtonName, std::move(call), std::move(takeCall));
}

void PlayerMoreConfirm::Set(const Data::ItemData::FoodSave& input, const std::string& buttonName,
                            const std::string& takeButtonName, Callback call, Callback takeCall) {
  const auto& row = PutRow(Sys::JsReader::FoodTables, input.ID, "食物表", "UI/Goods/foods/");
  Values state;
  // Only positive amounts get an entry: a food with Cv 0 and Hp 20 shows the HP line alone.
  if (row.Cv > 0) state.Add(Battle::BattleAttr::CV, row.Cv);
  if (row.Hp > 0) state.Add(Battle::BattleAttr::HP, row.Hp);
  SetMain(state);
  PutTitles("增加的状态", "Buff");
  std::vector<std::string> buffs;
  for (int id : row.GetBuff) buffs.push_back("获得-" + BuffName(id));
  for (int id : row.ClearBuff) buffs.push_back("清除-" + BuffName(id));
  SetRefined(buffs);
  PutButtons(buttonName, takeButtonName, std::move(call), std::move(takeCall));
}

// "获得-X" becomes name "获得" and value "X". Text after a second "-" is dropped, so "a-b-c" gives "a"
// and "b"; without any "-" the whole text is the name.
void PlayerMoreConfirm::SetRefined(const std::vector<std::string>& str) {
  for (std::size_t i = 0; i < str.size(); ++i) {
    EquipEntry* line = Line(i);
    if (!line) continue;
    const std::string& text = str[i];
    const auto cut = text.find('-');
    if (cut == std::string::npos) {
      line->Set(text, "");
      continue;
    }
    const auto next = text.find('-', cut + 1);
    line->Set(text.substr(0, cut), text.substr(cut + 1, next == std::string::npos ? std::string::npos : next - cut - 1));
  }
  HideLinesFrom(str.size());
}

template <class Row>
const Row& PlayerMoreConfirm::PutRow(const engine::OrderedMap<int, Row>& table, int id, const char* tableName,
                                     const std::string& folder) {
  const Row* row = table.Find(id);
  if (!row) throw std::out_of_range(std::string("[PlayerMoreConfirm] ") + tableName + "中没有 ID " + std::to_string(id));
  if (icon) {
    icon->PutNew(folder + row->Icon, row->Quality);
    icon->SetStar(0);
  }
  PutHeader(row->Name, row->Quality, row->Desc);
  return *row;
}

void PlayerMoreConfirm::PutTitles(const std::string& title, const std::string& subTitle) {
  if (titleText) titleText->text = title;
  if (subTitleText) subTitleText->text = subTitle;
}

void PlayerMoreConfirm::PutButtons(const std::string& buttonName, const std::string& takeButtonName, Callback call,
                                   Callback takeCall) {
  // The qualified call reaches the base version, which this overload hides; the base call has no
  // parameter for the second button's text.
  ItemPopup::PutButtons(buttonName, std::move(call), std::move(takeCall));
  if (takeButtonText) takeButtonText->text = takeButtonName;
}

}  // namespace UI
