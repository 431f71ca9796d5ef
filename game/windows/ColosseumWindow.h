#pragma once
#include <array>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TextLabel.h"
#include "game/battle/BattleAttr.h"
#include "game/battle/BattleCharacterCard.h"
#include "game/battle/FixedStepCounter.h"
#include "game/battle/SpeedObject.h"

namespace UI::Colosseum {

class ColosseumEndWindow;

// The colosseum (斗兽场): for 20 energy the protagonist alone fights a ladder of duels against
// opponents that grow with the level, and is paid by the levels cleared when the run ends.
// Protagonist and opponent strike in turn with the battle's attack resolution, one strike per
// 41 fixed steps (11 in fast mode: the FixedStepCounter it is made with holds the pace); a felled
// opponent brings the next level with both fighters fresh, every tenth level draws a reward item;
// the protagonist's fall or the main button ends the run with the settlement: gold and banked
// return power by the levels cleared, and the reward items into the inventory. Nothing is saved
// here: the next full save takes it all.
class ColosseumWindow : public engine::Behaviour, public Battle::FixedStepCounter {
 public:
  using Attrs = engine::OrderedMap<Battle::BattleAttr, double>;

  static constexpr int EnergyCost = 20;

  engine::Ref<engine::GameObject> overLayer;
  // "第{0}层" with the current level.
  engine::Ref<engine::TextLabel> levelText;
  engine::Ref<engine::Button> battleBtn;
  engine::Ref<engine::TextLabel> btnText;
  // Shown beside the main button while it starts a duel (the energy cost).
  engine::Ref<engine::GameObject> btnPS;
  engine::Ref<engine::GameObject> closeBtn;
  engine::Ref<engine::GameObject> selectLevelBtn;
  engine::Ref<engine::GameObject> figureContent;
  engine::Ref<engine::GameObject> enemyContent;
  engine::Ref<ColosseumEndWindow> colosseumEndWindow;
  // Shown in fast mode.
  engine::Ref<engine::GameObject> battleSpeedUp;
  engine::Ref<BattleCharacterCard> _myselfCard;
  engine::Ref<BattleCharacterCard> _enemyCard;
  // The protagonist strikes next; never reset, so the turn order runs on across levels and runs.
  bool _battleUnitIsFigure = true;
  int _startLevel = 1;
  int _nowLevel = 1;
  // Levels cleared in this run.
  int _count = 0;
  bool _pauseBattle = false;
  // A duel runs.
  bool _battleStatus = false;
  // The settlement is shown.
  bool _endStatus = false;
  // The opponent's base values per level.
  Attrs _basic{{Battle::BattleAttr::TH, 10}, {Battle::BattleAttr::AP, 15}, {Battle::BattleAttr::SS, 1.5},
               {Battle::BattleAttr::DF, 15}, {Battle::BattleAttr::BD, 0.1}, {Battle::BattleAttr::CC, 15},
               {Battle::BattleAttr::CE, 16}, {Battle::BattleAttr::PD, 16}, {Battle::BattleAttr::BS, 16},
               {Battle::BattleAttr::SI, 16}, {Battle::BattleAttr::HP, 40}};
  // The opponents' enemy ids by band of 50 levels; the last serves every level beyond.
  static constexpr std::array<int, 10> Bosses{200, 201, 202, 204, 206, 207, 208, 209, 210, 211};
  std::vector<int> _boss{Bosses.begin(), Bosses.end()};
  // Who fell in the last strike.
  static inline Battle::SpeedObject _deadObject = Battle::SpeedObject::Nil;
  static constexpr double 金币系数 = static_cast<double>(0.9f);
  static constexpr double 金币参数 = 10;
  static constexpr double 斗兽倍率 = 3;
  static constexpr double 斗兽系数 = static_cast<double>(0.9f);
  static constexpr double 斗兽参数 = 30;
  // The reward items drawn in this run, given at the settlement.
  std::vector<int> _rewardItems;

  // Resets and shows the window.
  void Open();
  // The main button: starts a duel (20 energy) or ends the run; nothing while the settlement shows.
  void ClickBtn();
  // Both fighters afresh and the duel running; false, with nothing started, when the level's
  // opponent has no enemy row.
  bool StartBattle();
  void InputPlayer();
  // The level's opponent; false, with an error naming the id, when it has no enemy row.
  bool InputEnemy();
  // One strike, after the level change or the settlement that the last strike brought.
  void NextRound();
  // A reward item for the current level, drawn under its probability row.
  void InsBack();
  // Destroys both fighters' cards at once.
  void Clear();
  void ChangeLevel(int lev);
  // Fast mode on or off, with its mark.
  void ChangeBattleSpeed();
  // The result window's close button: everything reset, both windows closed.
  void CloseEndWindow();
  void Close();

  void OnFixedStep() override;
  void OnInterfacePass() override;

  // The settlement's sums over `count` levels cleared from `start`.
  static int Gold(int start, int count);
  static int GoPower(int start, int count);
  // The colosseum probability row of the level: the row whose key ≤ level < the next row's key,
  // else the last; null for an empty table.
  static const std::array<float, 5>* ProbabilityRow(int level);

 private:
  void Settlement();
  void Reset();
  void Strike();
};

}  // namespace UI::Colosseum
