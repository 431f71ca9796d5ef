#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TextLabel.h"

namespace UI {

// A stand-alone bar with a text: a name with its rounds, and a value over a maximum whose bar
// eases like a unit card's health bar. Nothing in the game makes one yet.
class BattleCharacterBuff : public engine::Behaviour {
 public:
  engine::Ref<engine::TextLabel> buff;
  engine::Ref<engine::Slider> loadingPer;
  engine::Ref<engine::Image> sliderImage;
  int _maxHp = 0;
  int _nowHp = 0;
  float hpUpPer = 1;
  float hpTargetPer = 1;
  float hpPlayPer = 1;

  // "name ∞回合" for a negative round count, else "name {round}回合".
  void SetNameAndRound(const std::string& name, int round);
  void SetMaxHP(int hp) { _maxHp = hp; }
  int GetHp() const { return _nowHp; }
  // Stores the value (a negative one as 0, no upper cap), eases the bar and writes "{value}/{max}".
  void SetHp(int hp);
  void OnFixedStep() override;
};

}  // namespace UI
