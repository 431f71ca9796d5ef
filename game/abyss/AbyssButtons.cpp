/*
 * Runs the expedition screen's bottom buttons, the battle speed switch and the step to the next
 * level. NextLevel gives way to a parked action or a running fight; otherwise it applies the curse
 * step, may enter the next layer and then records progress in the save. BindEvent subscribes the
 * loot and death handlers and the destructor removes them. Deaths reported by event go into
 * _deadList, which the curse step also uses.
 */
#include <algorithm>

#include "engine/log/Log.h"
#include "game/abyss/Abyss.h"
#include "game/abyss/AbyssEndWindow.h"
#include "game/data/JsReader.h"
#include "game/data/JsonReader.h"
#include "game/events/EventManager.h"
#include "game/state/GameSave.h"
#include "game/state/GameSaveAbyss.h"

namespace UI {

namespace {

void Show(engine::Button* button, bool shown) {
  // SetActive is called only on a real change, so a button already in the wanted state is left
  // alone.
  if (button && button->Owner().ActiveSelf() != shown) button->Owner().SetActive(shown);
}

}  // namespace

void Abyss::SetBottomBtn(int mode) {
  // Mode 1 alone hides the centre button again. An unknown mode shows it and leaves the left and
  // right ones as they were.
  Show(bottomBtnCenter.Get(), true);
  switch (mode) {
    case 0:  // 全部显示
      Show(bottomBtnLeft.Get(), true);
      Show(bottomBtnRight.Get(), true);
      break;
    case 1:  // 仅返回小镇和继续探索
      Show(bottomBtnLeft.Get(), true);
      Show(bottomBtnCenter.Get(), false);
      Show(bottomBtnRight.Get(), true);
      break;
    case 2:  // 仅探索周围和继续探索
      Show(bottomBtnLeft.Get(), false);
      Show(bottomBtnRight.Get(), true);
      break;
    default:
      break;
  }
}

void Abyss::SetBottomBtnClose() {
  for (engine::Button* button : {bottomBtnLeft.Get(), bottomBtnCenter.Get(), bottomBtnRight.Get()}) Show(button, false);
}

void Abyss::ContinueExplore() {
  // The parked action may park the next one.
  接下来的事件 parked = std::move(NextEvent);
  // Emptied before the call, because clearing afterwards would throw away an action that the call
  // itself had just parked.
  NextEvent = nullptr;
  if (parked) parked();
}

void Abyss::NextLevel() {
  // A parked action takes over the whole press: no curse step, no layer change and no saved
  // progress.
  if (NextEvent) return ContinueExplore();
  // A curse step now would take units out of the action order under the running fight.
  if (battleManager && battleManager->_battleStatus) return;
  const auto* levels = Data::JsonReader::AbyssLevelGroup.Find(_nowLayer);
  const int count = levels ? static_cast<int>(levels->size()) : 0;
  // Stays -1 when the layer has no depth list or the current depth is not in it.
  int position = -1;
  if (levels)
    if (auto at = std::find(levels->begin(), levels->end(), _nowLevel); at != levels->end())
      position = static_cast<int>(at - levels->begin());
  engine::Log::Info("[{}] 第{}层 深度{}米 位于深度表第{}项", Logtag, _nowLayer, _nowLevel, position);
  CvOrDeadFirstCalc();
  CvOrDeadLastCalc();
  // True at the last depth: with 5 entries, position 4 gives 5 > 4, while position 3 gives 4 > 4
  // and stays in the layer. A layer without a list passes too, as 0 > -1. _backStatus must also be
  // 1.
  if (position + 1 > count - 1 && _backStatus == 1) {
    if (_nowLayer >= LastLayer)
      engine::Log::Warning("[{}] 第{}层已是最深的一层", Logtag, _nowLayer);
    else
      Init(_nowLayer + 1);
  }
  // Comes after the possible Init, so the save gets the layer and depth that the fields hold at
  // that point.
  Data::GameSave::Abyss::RaiseLayer(_nowLayer);
  Data::GameSave::Abyss::RaiseLevel(_nowLevel);
}

void Abyss::ChangeBattleSpeed() {
  if (!battleManager) return;
  const bool fast = battleManager->ChangeSpeed();
  if (battleSpeedUp) battleSpeedUp->SetActive(fast);
}

void Abyss::BindEvent() {
  if (abyssEndWindow) abyssEndWindow->Clear();
  EventManager::Register(this, &Abyss::GetItemGroupEvent);
  EventManager::Register(this, &Abyss::UnitDead);
}

Abyss::~Abyss() {
  EventManager::Unregister(this, &Abyss::GetItemGroupEvent);
  EventManager::Unregister(this, &Abyss::UnitDead);
}

void Abyss::UnitDead(const Battle::BattleManager::NoBattleDeadEvent& dead) {
  // Only ids in the role table count, and an id is listed once however often its death is
  // reported, since each entry leads to its own prompt.
  if (Sys::JsReader::RoleFigureList.Contains(dead.ID) &&
      std::find(_deadList.begin(), _deadList.end(), dead.ID) == _deadList.end())
    _deadList.push_back(dead.ID);
}

}  // namespace UI
