#pragma once
#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"
#include "game/battle/AttrKV.h"
#include "game/battle/BattleCharacterCard.h"
#include "game/battle/FixedStepCounter.h"
#include "game/battle/SpeedVk.h"
#include "game/data/BuffList.h"
#include "game/data/BuffTable.h"
#include "game/data/EnumGroup.h"
#include "game/events/EventManager.h"

namespace UI {
class Abyss;
class UnitInfoWindow;
}  // namespace UI

namespace Battle {

// The expedition's fights. At each expedition start it builds the line-up (a card and a unit for
// the protagonist and each partner of the team, and the action order); a fight adds the enemies'
// cards and then advances by itself on the fixed step, one action every 41 steps (11 in fast mode),
// in initiative order, with a buff tick every third round, until the enemies or the protagonist
// have fallen; then exactly one of the fight's two callbacks runs. Health and curse values live on
// the cards for the whole expedition. Between fights it runs the curse drain and the buff tick of
// an exploration step, the story's buff operations and eating food. Its pace (fast mode and the
// step count) is the FixedStepCounter it is made with.
class BattleManager : public engine::Behaviour, public FixedStepCounter {
 public:
  using 战斗状态委托 = std::function<void()>;
  using 关闭单位显示委托 = std::function<void()>;
  using CardRef = engine::Ref<UI::BattleCharacterCard>;

  // Sent at the end of every fight.
  struct BattleEndEvent : EventManager::IEvent {
    bool BattleIsWin = false;
    std::string Msg;
  };
  // Sent after every attack.
  struct BattleEvent : EventManager::IEvent {
    int Attacker = 0;
    int Attackered = 0;
    int Ap = 0;
    bool Crt = false;
    bool Hit = false;
    bool Dead = false;
    std::string OutMsg;
  };
  struct NoBattleDeadEvent : EventManager::IEvent {
    int ID = 0;
  };
  struct BattleCvEvent : EventManager::IEvent {
    int ID = 0;
    int Cv = 0;
  };

  static constexpr const char* LOGTag = "BattleManager";
  static constexpr int ProtagonistID = 100;
  // Talents: a won fight heals the player side by a fifth of its health; the curse takes a tenth
  // of a member's health instead of three tenths.
  static constexpr int WinHealTalent = 1012;
  static constexpr int MildCurseTalent = 1013;

  CardRef _myselfCard;
  std::vector<CardRef> _figureCards;
  std::vector<CardRef> _enemyCards;
  // The action order.
  std::vector<SpeedVk> _unitAttackList;
  // Ids whose curse value has run out in this expedition.
  std::vector<int> _cvBackIndex;
  bool _battleStatus = false;
  engine::Ref<UI::Abyss> abyssUi;
  engine::Ref<engine::GameObject> figureContent;
  engine::Ref<engine::GameObject> enemyContent;
  engine::Ref<UI::UnitInfoWindow> unitInfoWindow;
  engine::Ref<engine::GameObject> pauseText;
  // Emptied with the line-up; nothing fills or reads it.
  static inline engine::OrderedMap<int, Data::BuffList> _unitBuff;
  // The current fight is a boss fight (read by the loot draw).
  bool isBossBattle = false;
  bool _pauseBattle = false;
  战斗状态委托 胜利事件;
  战斗状态委托 失败事件;
  int _round = 0;
  // The entry that acted last.
  int _now = 0;
  // The entry the last action felled, removed at the start of the next step; -1 for none.
  int pitdel = -1;

  // ---- the battle loop ----
  // The line-up of a new expedition: the protagonist, then the team's partners.
  void Input();
  // Starts a fight against the enemies of these ids; exactly one callback runs at its end.
  void ReadyBattle(const std::vector<int>& enemy, 战斗状态委托 win, 战斗状态委托 fail);
  // A fight start without callbacks (portraits at 0.8, enemies' output values not computed).
  void ReadyBattle(const std::vector<int>& enemy);
  void OnFixedStep() override;
  // Sets the pause; pauseText shows exactly while paused.
  bool PauseBattle(bool pause);
  // The protagonist's and the partners' entries, in order.
  std::vector<SpeedVk> GetAllFigure() const;
  // The protagonist card's unit; null before the first line-up.
  Figure* GetPlayerStatus() const;
  // Raises a base value of the protagonist's unit, then re-applies the player side's buffs.
  void SetPlayerMainAttrInfo(const AttrKV& kv);
  // Destroys every card at once; empties the cursed list.
  void Clear();

  // ---- buffs, curse drain and food ----
  // Applies the entry's buffs and counts a round off them (enemies' buffs never apply).
  void RefBuff(const SpeedVk& unit);
  // Applies the entry's buffs without counting a round.
  void NoRoundRefBuff(const SpeedVk& unit);
  // NoRoundRefBuff for every living member of the player side.
  void RefEatFood();
  // The curse drain of one exploration step: (ids newly cursed, ids dead).
  std::pair<std::vector<int>, std::vector<int>> FigureCvDel(int sub);
  // The buff tick of one exploration step: the ids of the members it brought to 0 health.
  std::vector<int> FigureBuffDel();
  // Gives the buff to every member of the group that lacks it.
  void AddAllUnitBuff(int buffID, EnumGroup::BuffObject group);
  // Gives the buff to one member of the group, drawn when there are several.
  void AddBuff(int buffID, EnumGroup::BuffObject group);
  // Takes the buff from one member of the group, drawn when there are several.
  void DelBuff(int buffID, EnumGroup::BuffObject group);
  // Applies a food to a unit and its card.
  void EatFood(UI::BattleCharacterCard& card, Figure& unit, int foodID);
  // The buff that an attack of an enemy with these {buff id, chance in percent} pairs gives; 0 for none.
  static int BuffAttack(const std::vector<std::array<int, 2>>& attackBuff);
  // The buff's row; null, with an error naming the id, when the buff table lacks it.
  static const Data::BuffTable* BuffRow(int buffID);
  // A card from the template under `parent` (the colosseum's duels make theirs here too): its side,
  // its unit's health, portrait at native size, name and id; no tap action.
  static UI::BattleCharacterCard& MakeCard(engine::GameObject& parent, bool enemy, int hp, const std::string& portrait,
                                           const std::string& name, int id);

 private:
  // The tap on a player-side card: the fight pauses and the unit panel opens on the card's unit;
  // closing the panel resumes the fight.
  void ShowUnit(UI::BattleCharacterCard& card, const std::string& icon, const std::string& name);
  void StartFight(const std::vector<int>& enemy, float portraitScale, bool refOut);
  void ActionStep();
  // Ends the fight: both callbacks taken, the end payload sent, the one callback run.
  void EndFight(bool won);
  // Removes an entry; a pending felled entry keeps pointing at the same entry.
  void RemoveEntry(std::size_t index);
  // The first entry whose card has this id, or -1.
  int EntryOf(int id) const;
  // The buff application; `counting` counts a round off and refreshes the status texts.
  void ApplyBuffs(const SpeedVk& unit, bool counting);
  // Lowers the curse value; at 0 the card loses its share of health (and is listed once as cursed).
  void Drain(UI::BattleCharacterCard& card, int sub, double share, std::vector<int>& cursed, std::vector<int>& dead);
  // The entries of a buff group: 0 the player side, 1 the protagonist, 2 the partners.
  std::vector<std::size_t> GroupEntries(EnumGroup::BuffObject group) const;
  // The member of the group that a story's buff operation acts on (the only one, or one drawn when
  // there are several) and the buff's row; null when the buff has no row or the group no member.
  const SpeedVk* StoryTarget(int buffID, EnumGroup::BuffObject group, const Data::BuffTable*& row, bool& several) const;
  // Appends the buff with its row's duration; false when it has no row.
  static bool GiveBuff(UnitClass& unit, int buffID);
  void RefPlayerInfo();
  void PushMsg(const std::string& text);
};

}  // namespace Battle
