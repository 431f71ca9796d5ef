#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Routine.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/TextLabel.h"
#include "game/battle/BattleCharacterCard.h"
#include "game/battle/BattleManager.h"
#include "game/battle/Buff.h"
#include "game/battle/Figure.h"
#include "game/state/SaveCache.h"
#include "game/windows/PlayerConfirm.h"

namespace UI {

// The unit panel of an expedition: a player-side unit's portrait, name and combat values, its
// buffs as rows, and the food of the inventory, which it can eat here. The battle opens it from
// a tap on the unit's card, paused, and resumes through the close callback.
class UnitInfoWindow : public engine::Behaviour {
 public:
  static constexpr const char* LOGTag = "UnitInfoWindow";
  engine::Ref<engine::Image> unitIcon;
  engine::Ref<engine::TextLabel> unitName;
  engine::Ref<engine::GameObject> overLayer;
  engine::Ref<engine::TextLabel> hpText, apText, dfText, spText, ssText, thText, cvText, ccText, bdText, bsText,
      ceText, pdText, siText;
  engine::Ref<engine::GameObject> buffList;
  engine::Ref<engine::GameObject> equipList;  // not used
  engine::Ref<engine::GameObject> foodList;
  // The item popup that shows a tapped food with its "食用" button.
  engine::Ref<PlayerConfirm> playerBackpackCheck;
  engine::Ref<Battle::BattleManager> battleManager;
  std::shared_ptr<Battle::Figure> _nowUnit;
  engine::Ref<BattleCharacterCard> _nowUnitCard;
  // Set while a food is being eaten.
  bool _lock = false;
  // Run once the panel has closed (the battle resumes its fight).
  static Battle::BattleManager::关闭单位显示委托 _关闭事件;

  // Keeps the unit and its card and writes the unit's output values (block as a percent).
  void PutUnit(BattleCharacterCard& card, std::shared_ptr<Battle::Figure> unit);
  // The portrait "UI/Character/role_figure/<icon>" and the name.
  void PutInfo(const std::string& icon, const std::string& name);
  // One row per buff with a table row, rows reused in order, surplus rows hidden.
  void PutBuff(const std::vector<Battle::Buff>& buffs);
  // One card per food of the inventory (with a table row and a frame for its quality), cards
  // reused in order, surplus ones invisible and untappable. A tap shows the food's popup.
  void RufFood();
  // Replaces the close callback.
  void CloseEvent(Battle::BattleManager::关闭单位显示委托 callback);
  void Open();
  // Fades out, stops taking input after 50 ms, then runs the close callback.
  engine::Routine Close();
  // Eats one of this food on the unit shown, closes the popup and refreshes the food cards;
  // nothing while another is being eaten or when the inventory no longer holds it.
  void Eat(int foodId);

 private:
  void ShowFood(const Data::ItemData::FoodCache& food);
};

}  // namespace UI
