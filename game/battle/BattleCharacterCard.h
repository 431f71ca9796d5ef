#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/widgets/Animator.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/FloatingNumberSpawner.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TextLabel.h"
#include "game/battle/BuffSmallIcon.h"
#include "game/battle/Enemy.h"
#include "game/battle/Figure.h"

namespace UI {

// The card of one unit of the expedition's line-up: its name, portrait, health and curse value.
// During an expedition the card, not the unit, holds the current health and curse value; the unit
// holds only the maxima. A player-side card shows its curse part, an enemy's card does not. Both
// bars slide to a new value over 14 fixed steps; changes of health and curse value float up from
// the card as numbers, and markers show the attributes that the unit's negative buffs lower.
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
  // Health bar easing: the share it starts from, the share it slides to, its progress (1: done).
  float _hpUpPer = 1;
  float _hpTargetPer = 1;
  float _hpPlayPer = 1;
  engine::Ref<engine::GameObject> pressure;
  engine::Ref<engine::TextLabel> pressureText;
  engine::Ref<engine::Slider> pressureSlider;
  std::vector<engine::Ref<BuffSmallIcon>> buffIconList;
  float _cvUpPer = 1;
  float _cvTargetPer = 1;
  float _cvPlayPer = 1;
  engine::Ref<engine::Animator> _animator;
  engine::Ref<engine::FloatingNumberSpawner> numberTemplate;
  // The health last shown: the base of the next floating number.
  int _hp = 0;
  // No SetHp has come yet: the first one shows no number.
  bool startSet = true;

  // Finds the card's animator and hides every marker.
  void Init();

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
  // A miss: "未命中" floats up from the card.
  void NoHit();
  // Shows exactly the markers of the attributes that negative buffs among these ids lower; an id
  // without a buff row is skipped with an error.
  void RefBuffIcon(const std::vector<int>& buffIds);
  // Advances both bars' easing.
  void OnFixedStep() override;
  // The bars' curve: from b by c over the duration d, at time t.
  static float EaseInOutQuad(float t, float b, float c, float d);

 private:
  void ShowHp();
  void ShowCv();
  void Float(const std::string& text, engine::Color color, float fontSize);
};

}  // namespace UI
