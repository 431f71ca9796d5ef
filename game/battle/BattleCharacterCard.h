#pragma once
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TextLabel.h"
#include "game/battle/Enemy.h"
#include "game/battle/Figure.h"

namespace UI {

// The card of one unit of the expedition's line-up: its name, portrait, health and curse value.
// During an expedition the card, not the unit, holds the current health and curse value; the unit
// holds only the maxima. A player-side card shows its curse part, an enemy's card does not.
class BattleCharacterCard : public engine::Behaviour {
 public:
  bool isEnemy = false;
  bool isPlayer = false;
  int _maxHp = 0;
  int _nowHp = 0;
  int _maxCv = 0;
  int _nowCv = 0;
  // Set only from the scene: while it is set, health does not change.
  bool lockHp = false;
  // The card's unit: a Figure on a player-side card, an Enemy on an enemy's.
  std::shared_ptr<Battle::Figure> _Figure;
  std::shared_ptr<Battle::Enemy> _Enemy;
  int id = 0;
  std::string objectName = "空";

  engine::Ref<engine::TextLabel> nameText;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Button> clickBtn;
  engine::Ref<engine::TextLabel> hpText;
  engine::Ref<engine::Slider> hpSlider;
  engine::Ref<engine::GameObject> pressure;
  engine::Ref<engine::TextLabel> pressureText;
  engine::Ref<engine::Slider> pressureSlider;

  // The maximum health; the current one is untouched, so a set-up follows with SetHp.
  void SetMaxHp(int hp);
  // The current health, 0 to the maximum; nothing while lockHp is set. `crit` only styles the
  // floating number.
  void SetHp(int hp, bool crit);
  int GetHp() const { return _nowHp; }
  int GetMaxHp() const { return _maxHp; }
  // Both the maximum and the current curse value.
  void SetMaxCv(int cv);
  // The current curse value, 0 to the maximum.
  void SetCv(int cv);
  int GetCv() const { return _nowCv; }
  int GetMaxCv() const { return _maxCv; }

 private:
  void ShowHp();
  void ShowCv();
};

}  // namespace UI
