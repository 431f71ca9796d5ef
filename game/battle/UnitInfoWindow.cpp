#include "game/battle/UnitInfoWindow.h"

#include <fmt/format.h>

#include "engine/assets/Assets.h"
#include "engine/core/NumberText.h"
#include "engine/log/Log.h"
#include "engine/tasks/Wait.h"
#include "game/abyss/Abyss.h"
#include "game/battle/Base.h"
#include "game/battle/BuffCard.h"
#include "game/state/GameSavePlayer.h"
#include "game/ui/WindowForms.h"

namespace UI {

Battle::BattleManager::关闭单位显示委托 UnitInfoWindow::_关闭事件;

namespace {

void Write(const engine::Ref<engine::TextLabel>& label, const std::string& text) {
  if (label) label->text = text;
}

}  // namespace

void UnitInfoWindow::PutUnit(BattleCharacterCard& card, std::shared_ptr<Battle::Figure> unit) {
  _nowUnitCard = &card;
  _nowUnit = std::move(unit);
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
    if (!row) continue;
    if (used == rows.size())
      rows.push_back(engine::Assets::Current().Instantiate("BuffCard", *buffList).GetComponent<BuffCard>());
    BuffCard& card = *rows[used++];
    card.Owner().SetActive(true);
    card.buffID = buff.BuffID;
    card.SetLevel(row->Quality);
    card.SetRound(buff.Round == 0 ? -1 : buff.Round);
    card.SetF(row->Value < 0);
    const std::string* attrName = Battle::Base::AttrCopyName.Find(row->Attr);
    card.SetBuffName(BuffCard::Text(row->Name, attrName ? *attrName : std::string(), row->Value));
  }
  for (; used < rows.size(); ++used) rows[used]->Owner().SetActive(false);
}

void UnitInfoWindow::CloseEvent(Battle::BattleManager::关闭单位显示委托 callback) { _关闭事件 = std::move(callback); }

void UnitInfoWindow::Open() {
  WindowForms::OpenStandard(Owner(), overLayer.Get());
}

engine::Routine UnitInfoWindow::Close() {
  if (overLayer) WindowForms::Play(*overLayer, "FadeOut");
  WindowForms::Play(Owner(), "Close");
  co_await engine::Delay(50);
  if (overLayer) WindowForms::TakeInput(*overLayer, false);
  WindowForms::TakeInput(Owner(), false);
  if (_关闭事件) _关闭事件();
}

void UnitInfoWindow::Eat(int foodId) {
  if (_lock) return;
  _lock = true;
  struct Unlock {
    bool& lock;
    ~Unlock() { lock = false; }
  } unlock{_lock};
  if (!_nowUnit || !_nowUnitCard || !battleManager) return;
  if (Data::GameSave::Player::GetFoodQuantityInID(foodId) <= 0) {
    engine::Log::Warning("[{}] 背包里已经没有食物{}, 不再食用", LOGTag, foodId);
    return;
  }
  battleManager->EatFood(*_nowUnitCard, *_nowUnit, foodId);
  PutBuff(_nowUnit->buffGroup);
  PutUnit(*_nowUnitCard, _nowUnit);
  Data::GameSave::Player::PullFood(foodId, 1);
  if (battleManager->abyssUi) battleManager->abyssUi->RefPlayerInfo();
}

}  // namespace UI
