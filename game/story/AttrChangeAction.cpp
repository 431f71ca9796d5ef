/*
 * Changes one attribute of the protagonist in the saved run. Change handles energy itself and
 * hands any other attribute to ChangeSaved, whose returned name goes into the line queued on the
 * town's host. ChangeSaved is static and touches no host, so actions outside the town can use it
 * as well.
 */
#include "game/story/AttrChangeAction.h"

#include <fmt/format.h>

#include "game/battle/Base.h"
#include "game/battle/BattleAttr.h"
#include "game/battle/BattleAttrFsmPoint.h"
#include "game/data/EnumGroup.h"
#include "game/state/GameSavePlayer.h"
#include "game/story/TownFsmManager.h"

std::pair<Battle::BattleAttr, std::string> AttrChangeAction::ChangeSaved(std::int32_t attr, std::int32_t amount,
                                                                       bool raise) {
  using Player = Data::GameSave::Player;
  // A number that is no attribute becomes the enum's zero value and is still passed to the event
  // points.
  const Battle::BattleAttr changed = EnumGroup::FromNumber<Battle::BattleAttr>(attr).value_or(Battle::BattleAttr{});
  if (raise)
    Player::PushEventPoint(changed, amount);
  else
    Player::DelEventPoint(changed, amount);
  // An attribute without a name gives an empty text, so raising it by 5 queues just "+5" after the
  // colour tag.
  const std::string* name = Battle::Base::AttrName.Find(changed);
  return {changed, name ? *name : std::string()};
}

void AttrChangeAction::Change(std::int32_t amount, bool raise) {
  using Player = Data::GameSave::Player;
  if (人物 == static_cast<std::int32_t>(EnumGroup::Character::星云)) {
    if (属性 == static_cast<std::int32_t>(Battle::BattleAttrFsmPoint::体力)) {
      Player::Energy += raise ? amount : -amount;
    } else {
      const std::string shown = ChangeSaved(属性, amount, raise).second;
      Town().attrList.push_back(raise ? fmt::format("<color=\"green\">{}+{}", shown, amount)
                                      : fmt::format("<color=\"red\">{}-{}", shown, amount));
    }
  }
  RefreshStatus();
}
