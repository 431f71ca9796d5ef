// The attribute-point window's operations: buying and giving back points on a working copy,
// confirming or discarding it, and the refund a reward video pays for.
#include <fmt/format.h>

#include "engine/log/Log.h"
#include "game/battle/Base.h"
#include "game/data/GlobalData.h"
#include "game/events/EventManager.h"
#include "game/events/MsgEvents.h"
#include "game/flow/AddPointManager.h"
#include "game/flow/GameManager.h"
#include "game/platform/VexAd.h"
#include "game/state/GameSaveMaster.h"
#include "game/state/GameSavePlayer.h"
#include "game/state/PrimaryAttr.h"
#include "game/ui/UIManager.h"

using Battle::BattleAttr;
using Data::GameSave;

namespace {

// A button's attribute, or none (with an error) for a code that is no primary attribute.
bool Primary(int code, BattleAttr& attr) {
  // The output is written before the check, so callers must not use it when the result is false.
  attr = static_cast<BattleAttr>(code);
  if (Data::PrimaryAttr::Is(attr)) return true;
  engine::Log::Error("[{}] 属性 {} 不能加点", GameManager::Logtag, code);
  return false;
}

void Toast(std::string text) { EventManager::Broadcast(Event::Msg::Push{{}, std::move(text)}); }

}  // namespace

void GameManager::ResetAddPointDir() {
  _addPointDir.clear();
  // Gives each named attribute an entry of zero. GetAddPointStr shows nothing for zero, so this
  // also clears the "(+n)" marks; an entry of 2 would read "(+2)".
  for (const auto& member : NameTable(BattleAttr{})) _addPointDir[member.value] = 0;
}

std::string GameManager::GetAddPointStr(int attr) {
  const auto it = _addPointDir.find(static_cast<BattleAttr>(attr));
  return it != _addPointDir.end() && it->second > 0 ? fmt::format("(+{0})", it->second) : std::string();
}

void GameManager::ShowWorkingPoints() {
  if (_uiManager) _uiManager->RefreshAddPointWindow(_tmpPlayerAttr, _goPowerTmp);
  if (_uiManager && _uiManager->addPointManager) _uiManager->addPointManager->Ref(_tmpPlayerAttr);
}

void GameManager::StartAddPoint() {
  // From here on purchases touch only the working power and the cloned attributes. The player's
  // own values stay as they are until EndAddPoint writes them back, which is what lets
  // CloseAddPoint discard everything.
  _goPowerTmp = GameSave::Player::GetGoPower();
  _tmpPlayerAttr = GameSave::Player::PlayerAttr.Clone();
  if (_uiManager) _uiManager->RefreshAddPointWindow(_tmpPlayerAttr, _goPowerTmp);
  ResetAddPointDir();
  if (_uiManager && _uiManager->addPointManager) _uiManager->addPointManager->Ref(_tmpPlayerAttr);
}

void GameManager::AddPoint(int code) {
  BattleAttr attr{};
  if (!Primary(code, attr)) return;
  // The price is read before the point is added, so it is the price at the present level. DelPoint
  // relies on this when it pays back.
  const int cost = _tmpPlayerAttr.CalculateCost(attr);
  // Power is checked before the maximum, so when both stand in the way the player is told about
  // the power.
  if (_goPowerTmp < cost) {
    Toast("回归之力不足!");
  } else if (_tmpPlayerAttr.GetPoint(attr) + 1 > Data::AttrValue::MaxPoints) {
    Toast(Battle::Base::AttrName.At(attr) + "已到达最高等级!");
  } else {
    _tmpPlayerAttr.Add(attr);
    _goPowerTmp -= cost;
    _addPointDir[attr] += 1;
  }
  ShowWorkingPoints();
}

void GameManager::DelPoint(int code) {
  BattleAttr attr{};
  if (!Primary(code, attr)) return;
  const int less = _tmpPlayerAttr.GetPoint(attr) - 1;
  // Points can be given back only down to the player's confirmed value. With 5 confirmed and 7 in
  // the working copy, two calls reach 6 and then 5; the third would give 4 and changes nothing.
  if (less >= 0 && less >= GameSave::Player::PlayerAttr.GetPoint(attr)) {
    _tmpPlayerAttr.Del(attr);
    // Priced after Del, at the lower level, which is the level AddPoint charged from. Reading the
    // cost before Del would price the next point instead of the one given back.
    _goPowerTmp += _tmpPlayerAttr.CalculateCost(attr);
    _addPointDir[attr] -= 1;
  }
  ShowWorkingPoints();
}

void GameManager::EndAddPoint() {
  // Power and attributes are written back together and before SaveAll, so the save holds both the
  // points and what was paid for them.
  GameSave::Player::SetGoPower(_goPowerTmp);
  GameSave::Player::PlayerAttr = _tmpPlayerAttr.Clone();
  if (_uiManager) _uiManager->RefreshAddPointWindow(GameSave::Player::PlayerAttr, GameSave::Player::GetGoPower());
  ResetAddPointDir();
  GameSave::Master::SaveAll();
  if (_uiManager) _uiManager->RefreshPlayerState();
}

void GameManager::CloseAddPoint() {
  // Reloads the working values from the player, which drops unconfirmed purchases; nothing needs
  // saving because the player did not change.
  _goPowerTmp = GameSave::Player::GetGoPower();
  _tmpPlayerAttr = GameSave::Player::PlayerAttr.Clone();
  if (_uiManager) _uiManager->RefreshAddPointWindow(GameSave::Player::PlayerAttr, GameSave::Player::GetGoPower());
  ResetAddPointDir();
  if (_uiManager) _uiManager->RefreshPlayerState();
}

void GameManager::OpenResetPointAD() {
  // The handler is registered before the video is requested, so the end event cannot arrive with
  // nobody listening.
  EventManager::Register(this, &GameManager::ResetPoint);
  Sys::VexAd::LoadRewardAd();
}

void GameManager::ResetPoint(const Event::Ad::AdPlayEndEvent& ad) {
  // Unregistered before End is looked at, so a video broken off early also ends the registration
  // and a later video from another button does not trigger a refund.
  EventManager::Unregister(this, &GameManager::ResetPoint);
  if (!ad.End) return;
  const int refund = GameSave::Player::PlayerAttr.ResetCost();
  _tmpPlayerAttr.ResetCost();
  // The refund goes to the player's real power, and the working values are then taken from the
  // player again. Purchases not yet confirmed are dropped with the old working copy.
  GameSave::Player::AddGoPower(refund);
  _goPowerTmp = GameSave::Player::GetGoPower();
  _tmpPlayerAttr = GameSave::Player::PlayerAttr.Clone();
  ResetAddPointDir();
  if (_uiManager) {
    _uiManager->RefreshPlayerState();
    _uiManager->RefreshAddPointWindow(GameSave::Player::PlayerAttr, GameSave::Player::GetGoPower());
    if (_uiManager->addPointManager) _uiManager->addPointManager->Ref(_tmpPlayerAttr);
  }
  GameSave::Player::SaveAll();
}
