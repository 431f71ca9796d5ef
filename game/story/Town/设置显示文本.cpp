/*
 * Shows one dialogue step and leaves the story waiting in this state until an option's click sends
 * its event. The buttons' handlers outlive OnEnter, so they carry all they need by value, with one
 * shared flag between them.
 */
#include "game/story/Town/设置显示文本.h"

#include <memory>

#include "engine/core/Ref.h"
#include "game/flow/AudioManager.h"
#include "game/flow/GameManager.h"
#include "game/state/GameSavePlayer.h"
#include "game/story/ChartWindow.h"
#include "game/story/TownFsmManager.h"
#include "game/story/TownSelectButton.h"

namespace Fsm::Town {

void 设置显示文本::OnEnter() {
  ChartWindow& chart = Chart();
  TownFsmManager& town = Town();
  chart.SetText(StateDescription());
  // Takes one queued line per entry: with three waiting, the next three dialogues show one each.
  if (town.attrList.empty()) {
    chart.ClearAddAttr();
  } else {
    chart.SetAddAttr(town.attrList.front());
    town.attrList.pop_front();
  }
  if (!选项) return;
  // Shared by the handlers of all options, so the first accepted click turns the others off.
  auto answered = std::make_shared<bool>(false);
  engine::Ref<GameManager> game = town.gameManager;
  for (std::size_t i = 0; i < 选项->size(); ++i) {
    const 对话按钮组& option = (*选项)[i];
    const int cost = option.消耗的体力;
    UI::TownSelectButton& button =
        chart.SetButton(static_cast<int>(i), cost, option.按钮文本.empty() ? "点击继续" : option.按钮文本);
    if (!button.selfBtn) continue;
    // A cost of 0 or less can be pressed at any energy; a cost of 20 with 15 energy left cannot.
    button.selfBtn->interactable = cost <= 0 || Data::GameSave::Player::Energy >= cost;
    button.selfBtn->AddListener([send = Later(option.触发事件), answered, cost, game] {
      if (*answered || !send.StillCurrent()) return;
      *answered = true;
      AudioManager::ClickAudio();
      if (cost > 0) Data::GameSave::Player::Energy -= cost;
      if (game) game->RefUIs();
      // Sent last, so the energy is already paid and the panels refreshed when the story moves on.
      send.Send();
    });
  }
}

}  // namespace Fsm::Town
