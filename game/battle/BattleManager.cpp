// Battle::BattleManager, the line-up and the battle loop. Buffs, the curse drain and food are in
// BattleManagerBuffs.cpp.
#include "game/battle/BattleManager.h"

#include <algorithm>
#include <cctype>

#include "engine/assets/Assets.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "game/abyss/Abyss.h"
#include "game/battle/Calculate.h"
#include "game/battle/Display.h"
#include "game/battle/UnitInfoWindow.h"
#include "game/data/GlobalData.h"
#include "game/data/JsReader.h"
#include "game/state/GameSavePartner.h"
#include "game/state/GameSavePlayer.h"

namespace Battle {

using A = BattleAttr;
using Card = UI::BattleCharacterCard;

namespace {

// Works on its own copy of the name, lowered letter by letter, so "Boss_02" and "boss_02" both
// match. The cast to unsigned char matters because tolower is undefined for negative char values.
bool IsBoss(std::string icon) {
  for (char& c : icon) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return icon.find("boss") != std::string::npos;
}

}  // namespace

Card& BattleManager::MakeCard(engine::GameObject& parent, bool enemy, int hp, const std::string& portrait,
                              const std::string& name, int id) {
  auto* card = engine::Assets::Current().Instantiate("BattleCharacterCard", parent).GetComponent<Card>();
  if (!card) throw std::logic_error("[BattleManager] BattleCharacterCard 没有单位卡片组件");
  card->Init();
  // The side comes before the card's first values: it decides what the card shows.
  card->isEnemy = enemy;
  card->isPlayer = !enemy;
  // The maximum goes first because SetHp clamps to it: in the other order the card would start at
  // 0 health. This is the card's first SetHp, so no number floats up.
  card->SetMaxHp(hp);
  card->SetHp(hp, false);
  if (card->icon) {
    card->icon->SetSprite(portrait);
    card->icon->SetNativeSize();
  }
  if (card->nameText) card->nameText->text = name;
  card->objectName = name;
  card->id = id;
  return *card;
}

// Builds the player side from nothing. The lists and references to the old cards are dropped
// before Clear destroys the cards, and _battleStatus is false so that OnFixedStep does nothing
// until a fight starts.
void BattleManager::Input() {
  _unitBuff.Clear();
  _figureCards.clear();
  _enemyCards.clear();
  _unitAttackList.clear();
  _myselfCard = nullptr;
  pitdel = -1;
  Clear();
  胜利事件 = nullptr;
  失败事件 = nullptr;
  _battleStatus = false;
  _round = 0;
  _now = 0;

  // The protagonist: a copy of the status texts' unit.
  auto player = std::make_shared<Figure>(Display::GetPlayer());
  player->UnitID = ProtagonistID;
  player->RefOutPoint();
  // Shared by the protagonist and the partners: makes the card, ties it to its unit and starts the
  // curse value at its maximum.
  auto makeFigure = [this](const std::shared_ptr<Figure>& unit, const std::string& icon, const std::string& name,
                           int id) -> Card& {
    Card& card = MakeCard(*figureContent, false, Calculate::ToInt(unit->Get(A::HP)), "UI/Character/role_figure/" + icon,
                          name, id);
    if (card.icon) card.icon->Owner().scale = {0.9f, 0.9f};
    card._Figure = unit;
    card.SetMaxCv(Calculate::ToInt(unit->Get(A::CV)));
    // The handler keeps a CardRef and tests it at each tap, and it copies icon and name because
    // the references it got end with this call.
    if (card.clickBtn) card.clickBtn->AddListener([this, ref = CardRef(&card), icon, name] {
      if (ref) ShowUnit(*ref, icon, name);
    });
    return card;
  };
  Card& mine = makeFigure(player, "xingyun", "星云", ProtagonistID);
  _myselfCard = &mine;

  for (int id : Data::GameSave::Partner::FigureTeam()) {
    const auto* role = Sys::JsReader::RoleFigureList.Find(id);
    if (!role) {
      engine::Log::Error("[{}] 队伍里的伙伴{}在角色表中没有这一行, 不参与出征", LOGTag, id);
      continue;
    }
    auto unit = std::make_shared<Figure>(Display::GetFriend(id));
    unit->UnitID = id;
    unit->RefOutPoint();
    Card& card = makeFigure(unit, role->Icon, role->Name, id);
    _figureCards.emplace_back(&card);
  }

  // The order is not sorted yet; StartFight does that once the enemies are in. SP is read here
  // once as a whole number, and later fights sort the player side by this same reading.
  _unitAttackList.push_back({SpeedObject::Player, "星云", Calculate::ToInt(player->Get(A::SP)), false, &mine});
  for (const CardRef& card : _figureCards)
    _unitAttackList.push_back(
        {SpeedObject::Figure, card->objectName, Calculate::ToInt(card->_Figure->Get(A::SP)), false, card});
}

// The last fight's enemy cards go only now, when the next fight starts. Both callbacks are stored
// before StartFight sets the fight running.
void BattleManager::ReadyBattle(const std::vector<int>& enemy, 战斗状态委托 win, 战斗状态委托 fail) {
  _enemyCards.clear();
  if (enemyContent) enemyContent->DestroyChildren();
  胜利事件 = std::move(win);
  失败事件 = std::move(fail);
  StartFight(enemy, 1, true);
}

// Leaves the stored callbacks alone. EndFight and Input empty them, so a fight started this way
// after a finished one ends with the event only.
void BattleManager::ReadyBattle(const std::vector<int>& enemy) {
  _enemyCards.clear();
  if (enemyContent) enemyContent->DestroyChildren();
  StartFight(enemy, 0.8f, false);
}

void BattleManager::StartFight(const std::vector<int>& enemy, float portraitScale, bool refOut) {
  // Runs backwards so that an erase does not shift entries still to be looked at. Player-side
  // entries stay, and with them the cards that carry health from fight to fight.
  for (std::size_t i = _unitAttackList.size(); i-- > 0;)
    if (_unitAttackList[i].Type == SpeedObject::Enemy) _unitAttackList.erase(_unitAttackList.begin() + static_cast<long>(i));
  isBossBattle = false;
  // An id without a row adds neither card nor entry. If no enemy is left at all, the first action
  // finds the fight won, provided the protagonist stands.
  for (int id : enemy) {
    const auto* row = Sys::JsReader::RoleEnemyList.Find(id);
    if (!row) {
      engine::Log::Error("[{}] 怪物{}在怪物表中没有这一行, 不参与战斗", LOGTag, id);
      continue;
    }
    auto unit = std::make_shared<Enemy>();
    // The attributes are copied before the card is made, since the card takes its health from the
    // unit's HP.
    for (A attr : Data::GlobalData::EnemyAttrs) unit->Set({attr, row->Data.Get(attr)});
    Card& card = MakeCard(*enemyContent, true, Calculate::ToInt(unit->Get(A::HP)),
                          "UI/Character/role_enemy/" + row->Icon, row->Name, id);
    if (card.icon && portraitScale != 1) card.icon->Owner().scale = {portraitScale, portraitScale};
    card._Enemy = unit;
    if (IsBoss(row->Icon)) isBossBattle = true;
    _enemyCards.emplace_back(&card);
    if (refOut) unit->RefOutPoint();
  }
  for (const CardRef& card : _enemyCards)
    _unitAttackList.push_back(
        {SpeedObject::Enemy, card->objectName, Calculate::ToInt(card->_Enemy->Get(A::SP)), false, card});
  // Highest first; equal initiatives keep the line-up's order.
  std::stable_sort(_unitAttackList.begin(), _unitAttackList.end(),
                   [](const SpeedVk& a, const SpeedVk& b) { return a.CompareTo(b) > 0; });
  _round = 0;
  _now = 0;
  // The order has just been rebuilt, so an index kept from the last fight would remove the wrong
  // entry.
  pitdel = -1;
  _battleStatus = true;
}

void BattleManager::OnFixedStep() {
  if (!_battleStatus || _pauseBattle) return;
  // CountStep is reached only in a running fight that is not paused, so the wait for the next
  // action does not advance during a pause.
  if (CountStep()) ActionStep();
}

void BattleManager::EndFight(bool won) {
  // Lowered before the callbacks run: one that starts the next fight raises it again, and nothing
  // after that may lower it.
  _battleStatus = false;
  // Taken before either runs: a callback that starts the next fight keeps that fight's callbacks.
  战斗状态委托 win = std::move(胜利事件), fail = std::move(失败事件);
  // A moved-from std::function has an unspecified value, so both members are emptied explicitly.
  胜利事件 = nullptr;
  失败事件 = nullptr;
  BattleEndEvent end;
  end.BattleIsWin = won;
  end.Msg = won ? "结束战斗 怪物全灭" : "玩家阵亡 结束战斗";
  // Listeners hear of this fight's end before a callback gets the chance to start another.
  EventManager::Broadcast(end);
  if (won && win) win();
  if (!won && fail) fail();
}

// One action of the fight, from the end checks to the attack. The order of the checks decides the
// outcome: the loss is tested before the win, so a protagonist at 0 health loses even when no
// enemy stands.
void BattleManager::ActionStep() {
  // 1. The protagonist fallen: the fight is lost.
  if (!_myselfCard || _myselfCard->GetHp() <= 0) return EndFight(false);

  // 2. The entry felled by the last action leaves the order.
  if (pitdel != -1) {
    const auto index = static_cast<std::size_t>(pitdel);
    pitdel = -1;
    if (index < _unitAttackList.size()) {
      CardRef card = _unitAttackList[index].Bcc;
      const SpeedObject type = _unitAttackList[index].Type;
      _unitAttackList.erase(_unitAttackList.begin() + static_cast<long>(index));
      // An enemy's card is destroyed, a partner's only hidden: it stays in _figureCards, where
      // FigureCvDel later finds it at 0 health, reports its id as dead and destroys it.
      if (card && type == SpeedObject::Enemy) engine::GameObject::Destroy(&card->Owner());
      else if (card) card->Owner().SetActive(false);
    }
  }

  // 3. After the last action of every third round, every entry's buffs tick.
  if (static_cast<std::size_t>(_now) + 1 >= _unitAttackList.size() && _round > 0 && _round % 3 == 0) {
    // The index moves on only when the entry stays; after an erase the next entry has slid into
    // the same place.
    for (std::size_t i = 0; i < _unitAttackList.size();) {
      RefBuff(_unitAttackList[i]);
      CardRef card = _unitAttackList[i].Bcc;
      if (!card || card->GetHp() != 0) {
        ++i;
        continue;
      }
      switch (_unitAttackList[i].Type) {
        // Ends the fight at once; the entries behind the protagonist get no tick.
        case SpeedObject::Player: return EndFight(false);
        case SpeedObject::Figure:
          card->Owner().SetActive(false);
          _unitAttackList.erase(_unitAttackList.begin() + static_cast<long>(i));
          break;
        case SpeedObject::Enemy:
          engine::GameObject::Destroy(&card->Owner());
          _unitAttackList.erase(_unitAttackList.begin() + static_cast<long>(i));
          break;
        case SpeedObject::Nil: ++i; break;
      }
    }
    RefPlayerInfo();
  }

  // 4. Every enemy fallen (or none there): the fight is won.
  const bool won = std::all_of(_unitAttackList.begin(), _unitAttackList.end(), [](const SpeedVk& e) {
    return e.Type != SpeedObject::Enemy || !e.Bcc || e.Bcc->GetHp() < 1;
  });
  if (won) {
    EndFight(true);
    // Runs after the win callback, which may have started a fight and changed the list, so the
    // loop goes by index and reads the size anew each time. A card at 50 of 200 rises to 90; SetHp
    // caps the result at the maximum.
    if (Data::GameSave::Player::HasTalentAndTrue(WinHealTalent))
      for (std::size_t i = 0; i < _unitAttackList.size(); ++i)
        if (_unitAttackList[i].IsPlayerSide() && _unitAttackList[i].Bcc) {
          Card& card = *_unitAttackList[i].Bcc;
          card.SetHp(Calculate::ToInt(card.GetMaxHp() * 0.2 + card.GetHp()), false);
        }
    return;
  }

  // 5. The next actor; the order wraps around into the next round.
  int next = _now + 1;
  // With four entries and _now at 3, next becomes 4, which wraps to 0 and counts a round.
  if (static_cast<std::size_t>(next) >= _unitAttackList.size()) {
    ++_round;
    next = 0;
  }
  _now = next;

  // 6. Its target: one of the other side's entries still standing.
  const SpeedVk& actor = _unitAttackList[static_cast<std::size_t>(_now)];
  // _now has already moved, so leaving here or below without a target uses up the turn.
  if (actor.Type == SpeedObject::Nil || !actor.Bcc) return;
  const bool enemyActs = actor.Type == SpeedObject::Enemy;
  std::vector<std::size_t> candidates;
  for (std::size_t i = 0; i < _unitAttackList.size(); ++i) {
    const SpeedVk& e = _unitAttackList[i];
    if (!e.Dead && e.Bcc && (enemyActs ? e.IsPlayerSide() : e.Type == SpeedObject::Enemy)) candidates.push_back(i);
  }
  if (candidates.empty()) return;
  // A lone candidate is taken without a draw.
  const std::size_t targetIndex =
      candidates.size() == 1 ? candidates[0]
                             : candidates[static_cast<std::size_t>(engine::Random::Next(0, static_cast<int>(candidates.size())))];
  CardRef actorCard = actor.Bcc;
  CardRef targetCard = _unitAttackList[targetIndex].Bcc;
  // Enemies strike figures and figures strike enemies, so each side's unit comes from its own
  // pointer. The cast gives both arms of the conditional the common type UnitClass.
  const UnitClass* attacker = enemyActs ? static_cast<const UnitClass*>(actorCard->_Enemy.get()) : actorCard->_Figure.get();
  const UnitClass* target = enemyActs ? static_cast<const UnitClass*>(targetCard->_Figure.get()) : targetCard->_Enemy.get();
  if (!attacker || !target) return;
  const auto [hit, kind, damage, heal] = Calculate::NeAPCalc(*attacker, *target);

  // 7. The result on the cards.
  if (hit) {
    targetCard->SetHp(targetCard->GetHp() - damage, kind == AttackType::暴击);
    if (targetCard->GetHp() <= 0) {
      // Only marked here: the rest of this action still reads the entry by targetIndex, so its
      // removal waits for the next step, which finds it through pitdel.
      _unitAttackList[targetIndex].Dead = true;
      pitdel = static_cast<int>(targetIndex);
    }
    if (kind == AttackType::吸血) actorCard->SetHp(actorCard->GetHp() + heal, false);
  } else {
    targetCard->NoHit();
  }

  // 8. An enemy's attack may leave a buff on its target, hit or miss.
  if (enemyActs) {
    const auto* row = Sys::JsReader::RoleEnemyList.Find(actorCard->id);
    const int buff = row ? BuffAttack(row->AttackBuff) : 0;
    // A buff the target already carries is not given again, so its rounds are not renewed. A new
    // one is only appended and takes effect when the target's buffs are next applied.
    if (buff != 0 && !targetCard->_Figure->HasBuff(buff)) GiveBuff(*targetCard->_Figure, buff);
  }

  // 9.
  BattleEvent event;
  event.Attacker = actorCard->id;
  event.Attackered = targetCard->id;
  // The calculated damage, not the health lost: a hit of 30 on a card with 10 left reports 30.
  event.Ap = damage;
  event.Crt = kind == AttackType::暴击;
  event.Hit = hit;
  event.Dead = _unitAttackList[targetIndex].Dead;
  EventManager::Broadcast(event);
}

void BattleManager::ShowUnit(Card& card, const std::string& icon, const std::string& name) {
  // Tested before the pause, because without a panel there would be no closing to end it.
  if (!unitInfoWindow || !card._Figure) return;
  PauseBattle(true);
  unitInfoWindow->CloseEvent([this] { PauseBattle(false); });
  unitInfoWindow->PutUnit(card, card._Figure);
  unitInfoWindow->PutInfo(icon, name);
  unitInfoWindow->PutBuff(card._Figure->buffGroup);
  unitInfoWindow->Open();
}

bool BattleManager::PauseBattle(bool pause) {
  _pauseBattle = pause;
  if (pauseText) pauseText->SetActive(pause);
  return _pauseBattle;
}

// Returns copies: changing an entry of the result leaves the action order as it is, though its
// card is the one in play.
std::vector<SpeedVk> BattleManager::GetAllFigure() const {
  std::vector<SpeedVk> out;
  for (const SpeedVk& entry : _unitAttackList)
    if (entry.IsPlayerSide()) out.push_back(entry);
  return out;
}

Figure* BattleManager::GetPlayerStatus() const { return _myselfCard ? _myselfCard->_Figure.get() : nullptr; }

void BattleManager::SetPlayerMainAttrInfo(const AttrKV& kv) {
  if (!_myselfCard || !_myselfCard->_Figure) return;
  Figure& unit = *_myselfCard->_Figure;
  unit.Set({kv.Type, unit.Get(kv.Type) + kv.Value});
  // Percentage buffs are worked out from the unit's value, so they have to be computed again after
  // it changes.
  RefEatFood();
}

// The action order and the card lists are not emptied here; Input does that itself before the
// call.
void BattleManager::Clear() {
  if (figureContent) figureContent->DestroyChildren();
  if (enemyContent) enemyContent->DestroyChildren();
  _cvBackIndex.clear();
  _unitBuff.Clear();
}

// pitdel is an index into the same list and has to follow the erase: at 4, removing entry 2 makes
// it 3, removing entry 4 clears it to -1, and removing entry 5 leaves it.
void BattleManager::RemoveEntry(std::size_t index) {
  _unitAttackList.erase(_unitAttackList.begin() + static_cast<long>(index));
  if (pitdel == static_cast<int>(index)) pitdel = -1;
  else if (pitdel > static_cast<int>(index)) --pitdel;
}

int BattleManager::EntryOf(int id) const {
  for (std::size_t i = 0; i < _unitAttackList.size(); ++i)
    if (_unitAttackList[i].Bcc && _unitAttackList[i].Bcc->id == id) return static_cast<int>(i);
  return -1;
}

void BattleManager::RefPlayerInfo() {
  if (abyssUi) abyssUi->RefPlayerInfo();
}

void BattleManager::PushMsg(const std::string& text) {
  if (abyssUi) abyssUi->PushNewMsg(text);
}

}  // namespace Battle
