/*
 * Carries an attribute change from the saved run on to the log, the battle unit and the labels,
 * while energy stops at the save and needs no screen.
 */
#include "game/story/AbyssAttrChangeAction.h"

#include <fmt/format.h>

#include "game/abyss/Abyss.h"
#include "game/battle/BattleAttrFsmPoint.h"
#include "game/battle/BattleManager.h"
#include "game/data/EnumGroup.h"
#include "game/state/GameSavePlayer.h"
#include "game/story/AttrChangeAction.h"
#include "game/ui/UIManager.h"

void AbyssAttrChangeAction::Change(std::int32_t amount, bool raise) {
  if (人物 != static_cast<std::int32_t>(EnumGroup::Character::星云)) return;
  if (属性 == static_cast<std::int32_t>(Battle::BattleAttrFsmPoint::体力)) {
    Data::GameSave::Player::Energy += raise ? amount : -amount;
    return;
  }
  // Looked up before the save is touched, so a missing screen throws with nothing changed.
  UI::Abyss& screen = Screen();
  const auto [attr, name] = AttrChangeAction::ChangeSaved(属性, amount, raise);
  screen.PushNewMsg(raise ? fmt::format("<color=\"green\">{} 增加了 {}", name, amount)
                          : fmt::format("<color=\"red\">{} 减少了 {}", name, amount));
  // Lowering by 5 reaches the unit as -5, while the save was given 5 and a direction.
  BattleEngine().SetPlayerMainAttrInfo({attr, static_cast<double>(raise ? amount : -amount)});
  screen.RefPlayerInfo();
  if (screen.uiManager) screen.uiManager->RefreshPlayerState();
}
