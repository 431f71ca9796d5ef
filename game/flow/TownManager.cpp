#include "game/flow/TownManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/state/GameSavePlayer.h"
#include "game/state/GameSaveTown.h"
#include "game/ui/WindowForms.h"

namespace {

void HideAll(const std::vector<engine::Ref<engine::GameObject>>& objects) {
  for (const auto& object : objects)
    if (object) object->SetActive(false);
}

}  // namespace

void TownManager::Open() { UI::WindowForms::OpenWindowHalf(Owner()); }

void TownManager::Close() { UI::WindowForms::CloseWindowHalf(Owner()); }

void TownManager::Init() {
  HideAll(btnMap);
  // The message log, the shops, the office and the backpack are set up here as they join the town.
  HideAll(btnPoint);
}

void TownManager::RefDayText() {
  if (dayText) dayText->text = fmt::format("第{0}天", Data::GameSave::Player::Day);
}

void TownManager::MapBtnDisplay(int n) {
  const auto count = std::min<std::size_t>(static_cast<std::size_t>(std::max(n, 0)), btnMap.size());
  for (std::size_t i = 0; i < count; ++i)
    if (btnMap[i]) btnMap[i]->SetActive(true);
}

void TownManager::RefAdBtn() {
  if (!addEnergyBtn) return;
  const int day = Data::GameSave::Player::Day;
  const bool offered = day > 0 && day % 5 == 0 && !Data::GameSave::Town::NowDayAdOpen;
  if (addEnergyBtn->Owner().ActiveSelf() != offered) addEnergyBtn->Owner().SetActive(offered);
}
