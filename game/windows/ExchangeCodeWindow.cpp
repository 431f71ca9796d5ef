/*
 * Redeems a typed code: a used one is turned away first, then the table's rewards go to the player
 * state, the code is recorded and both are saved before the status texts refresh. Each outcome
 * ends in one toast.
 */
#include "game/windows/ExchangeCodeWindow.h"

#include "engine/core/NumberText.h"
#include "game/data/JsReader.h"
#include "game/events/EventManager.h"
#include "game/events/MsgEvents.h"
#include "game/events/PlayerEvents.h"
#include "game/state/GameSaveMaster.h"
#include "game/state/GameSavePlayer.h"
#include "game/state/GameSaveSetting.h"
#include "game/ui/WindowForms.h"

namespace UI {
namespace {
// Each id named in ItemNameDictionary needs its own granting branch below; a name alone would only
// put the reward in the toast.
constexpr int kGoPower = 100;
constexpr int kMoney = 101;
}  // namespace

void ExchangeCodeWindow::Open() {
  if (inputField) inputField->SetText("");
  WindowForms::OpenStandard(Owner(), overLayer.Get());
}

void ExchangeCodeWindow::Close() { WindowForms::CloseStandard(Owner(), overLayer.Get()); }

void ExchangeCodeWindow::Process() {
  const std::string text = inputField ? inputField->Text() : std::string();
  // The used-code check comes first, so a recorded code never reaches the granting.
  std::string toast =
      Data::GameSave::Setting::HasCode(text) ? std::string("这个兑换码已经兑换了!") : GiveCodeItem(text);
  EventManager::Broadcast(Event::Msg::Push{{}, std::move(toast)});
}

std::string ExchangeCodeWindow::GiveCodeItem(const std::string& input) {
  const auto* gift = Sys::JsReader::GiftCodeTables.Find(input);
  if (!gift) return "未知的兑换码";
  std::string parts;
  for (const auto& group : gift->GiveItem) {
    const int id = group.at(0);
    const int amount = group.at(1);
    const std::string* name = ItemNameDictionary.Find(id);
    // An id without a name is neither granted nor listed.
    if (!name) continue;
    if (id == kGoPower) Data::GameSave::Player::AddGoPower(amount);
    if (id == kMoney) Data::GameSave::Player::AddMoney(amount);
    if (!parts.empty()) parts += ",";
    parts += *name + "+" + engine::NumberText::Label(amount);
  }
  // Recorded before the save, so the same write holds the code and its rewards.
  Data::GameSave::Setting::PutCode(input);
  Data::GameSave::Master::SavePlayerAndSetting();
  EventManager::Broadcast(Event::Player::RefPlayerStatus{});
  return "(" + parts + ")";
}

}  // namespace UI
