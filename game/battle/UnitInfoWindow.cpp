/*
 * Fills and runs the panel of one battle unit: its values, portrait, buff rows and the foods it
 * can eat. The unit's data is pushed in through PutUnit, PutInfo and PutBuff, while Open itself
 * reads the foods from the player's save. A tap on a food card leads to ShowFood, whose popup
 * button calls Eat, and Eat redraws the panel from the changed unit and inventory. PutUnit has to
 * come before eating, because Eat works on the unit and card stored there.
 */
#include "game/battle/UnitInfoWindow.h"

#include <fmt/format.h>

#include "engine/assets/Assets.h"
#include "engine/core/NumberText.h"
#include "engine/log/Log.h"
#include "engine/tasks/Wait.h"
#include "engine/widgets/CanvasGroup.h"
#include "game/abyss/Abyss.h"
#include "game/battle/Base.h"
#include "game/battle/BuffCard.h"
#include "game/data/GlobalData.h"
#include "game/state/GlobalFunc.h"
#include "game/windows/BackpackCard.h"
#include "game/state/GameSavePlayer.h"
#include "game/ui/WindowForms.h"

namespace UI {

// Static, so all instances share one callback, and the latest CloseEvent call decides what runs.
Battle::BattleManager::关闭单位显示委托 UnitInfoWindow::_关闭事件;

namespace {

void Write(const engine::Ref<engine::TextLabel>& label, const std::string& text) {
  if (label) label->text = text;
}

// A food card seen and tappable, or invisible and letting presses through.
void Usable(engine::GameObject& card, bool usable) {
  card.GetOrAddComponent<engine::CanvasGroup>().alpha = usable ? 1.f : 0.f;
  WindowForms::TakeInput(card, usable);
}

}  // namespace

void UnitInfoWindow::PutUnit(BattleCharacterCard& card, std::shared_ptr<Battle::Figure> unit) {
  _nowUnitCard = &card;
  _nowUnit = std::move(unit);
  // A null unit is still stored, which makes Eat do nothing; the labels keep their former text.
  if (!_nowUnit) return;
  using A = Battle::BattleAttr;
  auto value = [this](A attr) { return engine::NumberText::Label(_nowUnit->GetOut(attr)); };
  Write(apText, value(A::AP));
  Write(hpText, value(A::HP));
  Write(dfText, value(A::DF));
  Write(spText, value(A::SP));
  Write(thText, value(A::TH));
  Write(ssText, value(A::SS));
  Write(ccText, value(A::CC));
  Write(ceText, value(A::CE));
  Write(cvText, value(A::CV));
  // The output is a fraction: 0.25 is multiplied to 25 before the percent sign is added.
  Write(bdText, fmt::format("{0}%", engine::NumberText::Label(_nowUnit->GetOut(A::BD) * 100)));
  Write(pdText, value(A::PD));
  Write(bsText, value(A::BS));
  Write(siText, value(A::SI));
}

void UnitInfoWindow::PutInfo(const std::string& icon, const std::string& name) {
  if (unitIcon) unitIcon->SetSprite("UI/Character/role_figure/" + icon);
  Write(unitName, name);
}

void UnitInfoWindow::PutBuff(const std::vector<Battle::Buff>& buffs) {
  if (!buffList) return;
  std::vector<BuffCard*> rows;
  buffList->GetComponentsInChildren<BuffCard>(rows, true);
  std::size_t used = 0;
  for (const Battle::Buff& buff : buffs) {
    const auto* row = Battle::BattleManager::BuffRow(buff.BuffID);
    // Skipped before used advances, so a buff without a table row leaves no gap between the cards.
    if (!row) continue;
    if (used == rows.size())
      rows.push_back(engine::Assets::Current().Instantiate("BuffCard", *buffList).GetComponent<BuffCard>());
    BuffCard& card = *rows[used++];
    card.Owner().SetActive(true);
    card.buffID = buff.BuffID;
    card.SetLevel(row->Quality);
    // A Round of 0 is handed on as -1; other counts pass unchanged, so 3 stays 3.
    card.SetRound(buff.Round == 0 ? -1 : buff.Round);
    card.SetF(row->Value < 0);
    const std::string* attrName = Battle::Base::AttrCopyName.Find(row->Attr);
    card.SetBuffName(BuffCard::Text(row->Name, attrName ? *attrName : std::string(), row->Value));
  }
  for (; used < rows.size(); ++used) rows[used]->Owner().SetActive(false);
}

void UnitInfoWindow::RufFood() {
  if (!foodList) return;
  const auto& list = Data::GameSave::Player::FoodList;
  std::size_t used = 0;
  std::size_t position = 0;
  // position only moves forward, so this relies on RefFoods keeping the order of the inventory
  // list. It counts inventory slots while used counts cards: with foods A, B and C, where B has no
  // frame, A gets card 0 with Index 0 and C gets card 1 with Index 2.
  for (const auto& food : Data::GlobalFunc::RefFoods(list)) {
    while (position < list.size() && list[position] != food.Save) ++position;
    if (!Data::GlobalData::QualitySprite.Contains(food.Table->Quality)) {
      engine::Log::Error("[{}] 食物 {} 的品质 {} 没有边框图片, 不显示", LOGTag, food.Save->ID, food.Table->Quality);
      continue;
    }
    engine::GameObject& object = used < foodList->ChildCount()
                                     ? *foodList->Child(used)
                                     : engine::Assets::Current().Instantiate("BackpackCard", *foodList);
    auto* card = object.GetComponent<BackpackCard>();
    if (!card || !card->iButton) {
      engine::Log::Error("[{}] BackpackCard 模板没有物品卡片组件或按钮", LOGTag);
      return;
    }
    ++used;
    object.SetActive(true);
    Usable(object, true);
    card->Index = static_cast<int>(position);
    card->ID = food.Save->ID;
    card->Quantity = food.Save->Quantity;
    card->ItemType = EnumGroup::ItemType::食物;
    card->Refuse(food.Table->Name, "UI/Goods/foods/" + food.Table->Icon, food.Table->Quality);
    // Cards are reused, so without this a tap would also open the foods of earlier fills. The new
    // listener captures its own copy of the entry, because the loop variable is gone by the time
    // of a tap.
    card->iButton->RemoveAllListeners();
    card->iButton->AddListener([this, food] { ShowFood(food); });
  }
  for (std::size_t i = used; i < foodList->ChildCount(); ++i) {
    engine::GameObject& object = *foodList->Child(i);
    if (auto* card = object.GetComponent<BackpackCard>(); card && card->iButton) card->iButton->RemoveAllListeners();
    Usable(object, false);
  }
}

void UnitInfoWindow::ShowFood(const Data::ItemData::FoodCache& food) {
  if (!playerBackpackCheck) return;
  PlayerConfirm& check = *playerBackpackCheck;
  check.SetFood(food.Table->Name, food.Table->Icon, food.Table->Quality, food.Save->Quantity, food.Table->Desc);
  check.SetButtonText("食用");
  if (check.button) {
    check.button->RemoveAllListeners();
    // Only the id is captured; Eat looks up the quantity again at the press, as it may differ from
    // what the popup showed.
    const int id = food.Save->ID;
    check.button->AddListener([this, id] { Eat(id); });
  }
  check.Open();
}

void UnitInfoWindow::CloseEvent(Battle::BattleManager::关闭单位显示委托 callback) { _关闭事件 = std::move(callback); }

void UnitInfoWindow::Open() {
  WindowForms::OpenStandard(Owner(), overLayer.Get());
  RufFood();
}

engine::Routine UnitInfoWindow::Close() {
  if (overLayer) WindowForms::Play(*overLayer, "FadeOut");
  WindowForms::Play(Owner(), "Close");
  co_await engine::Delay(50);
  if (overLayer) WindowForms::TakeInput(*overLayer, false);
  WindowForms::TakeInput(Owner(), false);
  // Runs last, once the panel no longer takes input. The callback stays set, so the next Close
  // runs it again unless CloseEvent has replaced it.
  if (_关闭事件) _关闭事件();
}

void UnitInfoWindow::Eat(int foodId) {
  if (_lock) return;
  _lock = true;
  // Releases the lock on every way out below, early returns included. It is built after the _lock
  // test, so a nested call that is turned away does not clear the lock of the outer one.
  struct Unlock {
    bool& lock;
    ~Unlock() { lock = false; }
  } unlock{_lock};
  if (!_nowUnit || !_nowUnitCard || !battleManager) return;
  if (Data::GameSave::Player::GetFoodQuantityInID(foodId) <= 0) {
    engine::Log::Warning("[{}] 背包里已经没有食物{}, 不再食用", LOGTag, foodId);
    return;
  }
  // The unit changes first, then its buffs and values are redrawn. PullFood has to precede
  // RufFood, or the cards would still show the quantity from before the meal.
  battleManager->EatFood(*_nowUnitCard, *_nowUnit, foodId);
  PutBuff(_nowUnit->buffGroup);
  PutUnit(*_nowUnitCard, _nowUnit);
  Data::GameSave::Player::PullFood(foodId, 1);
  if (playerBackpackCheck) playerBackpackCheck->Close();
  RufFood();
  if (battleManager->abyssUi) battleManager->abyssUi->RefPlayerInfo();
}

}  // namespace UI
