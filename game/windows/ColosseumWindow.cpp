/*
 * Runs a chain of duels, one opponent per level. ClickBtn starts it through StartBattle and pays
 * the energy; from then on OnFixedStep calls NextRound, which lets the two sides strike in turn. A
 * fallen opponent raises the level and brings in fresh cards, while the player's fall, a press of
 * the button or a level without an opponent leads to Settlement, which pays out and opens the
 * result window. _battleStatus and _endStatus hold the phase: both false means idle, and Reset
 * returns to that.
 */
#include "game/windows/ColosseumWindow.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "engine/core/NumberText.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "game/battle/BattleManager.h"
#include "game/battle/Calculate.h"
#include "game/battle/Display.h"
#include "game/data/JsReader.h"
#include "game/events/EventManager.h"
#include "game/events/PlayerEvents.h"
#include "game/state/GameSavePlayer.h"
#include "game/ui/WindowForms.h"
#include "game/windows/ColosseumEndWindow.h"

namespace UI::Colosseum {

namespace {

using A = Battle::BattleAttr;
using Battle::SpeedObject;
using Player = Data::GameSave::Player;

constexpr const char* kTag = "ColosseumWindow";

void Write(engine::TextLabel* label, std::string text) {
  if (label) label->text = std::move(text);
}

void Show(engine::GameObject* object, bool shown) {
  // OnInterfacePass calls this over and over, so SetActive runs only on a change.
  if (object && object->ActiveSelf() != shown) object->SetActive(shown);
}

std::string Number(int value) { return engine::NumberText::Label(value); }

}  // namespace

int ColosseumWindow::Gold(int start, int count) {
  int gold = 0;
  // Start 1 and count 3 pay levels 1, 2 and 3. Each level is rounded up by itself before it is
  // added.
  for (int i = 0; i < count; ++i)
    gold += Battle::Calculate::ToInt(std::ceil(std::pow(斗兽倍率 * (start + i), 金币系数) + 金币参数));
  return gold;
}

int ColosseumWindow::GoPower(int start, int count) {
  int power = 0;
  // Pays once per full ten levels cleared, counting from start / 10. Start 1 and count 25 give j =
  // 0 and 1; the remaining five levels add nothing.
  const int first = start / 10;
  for (int j = first; j < first + count / 10; ++j)
    power += Battle::Calculate::ToInt(std::ceil(std::pow(static_cast<double>(j), 斗兽系数) + 斗兽参数));
  return power;
}

const std::array<float, 5>* ColosseumWindow::ProbabilityRow(int level) {
  const auto& rows = Sys::JsReader::ColosseumDropProbabilityList;
  if (rows.Empty()) return nullptr;
  // Each key is the first level of its row, so the rows must be in ascending order. With keys 1,
  // 20 and 50, level 20 takes the second row and level 60 the last, as does a level that fits no
  // range.
  for (std::size_t i = 0; i + 1 < rows.Size(); ++i)
    if (rows.EntryAt(i).first <= level && level < rows.EntryAt(i + 1).first) return &rows.EntryAt(i).second;
  return &rows.EntryAt(rows.Size() - 1).second;
}

void ColosseumWindow::Reset() {
  Clear();
  _endStatus = false;
  _pauseBattle = false;
  _battleStatus = false;
  _startLevel = _nowLevel = 1;
  _count = 0;
  _rewardItems.clear();
  Write(levelText.Get(), fmt::format("第{}层", Number(1)));
  if (!colosseumEndWindow) return;
  Write(colosseumEndWindow->levelText.Get(), "0层");
  Write(colosseumEndWindow->moneyText.Get(), "0");
  Write(colosseumEndWindow->goPowerText.Get(), "0");
  colosseumEndWindow->Clear();
}

void ColosseumWindow::Open() {
  Reset();
  WindowForms::OpenFadingWithLayer(Owner(), overLayer.Get());
}

void ColosseumWindow::Close() { WindowForms::CloseFadingWithLayer(Owner(), overLayer.Get()); }

void ColosseumWindow::CloseEndWindow() {
  Reset();
  if (colosseumEndWindow) colosseumEndWindow->Close();
  Close();
}

void ColosseumWindow::OnInterfacePass() {
  const bool idle = !_battleStatus && !_endStatus;
  Show(closeBtn.Get(), idle);
  Show(selectLevelBtn.Get(), idle);
  Show(btnPS.Get(), idle);
  Write(btnText.Get(), _endStatus ? "结算" : _battleStatus ? "结束战斗" : "开始战斗");
  // While the settlement shows, the result window's close button is the way on.
  if (battleBtn) battleBtn->interactable = _endStatus ? false : _battleStatus || Player::Energy >= EnergyCost;
}

void ColosseumWindow::ClickBtn() {
  if (_endStatus) return;
  if (_battleStatus) return Settlement();
  if (Player::Energy < EnergyCost) return;
  if (!StartBattle()) return;
  // Energy is taken only once the battle has started, so a missing opponent costs nothing; the
  // broadcast follows so that the labels show the lower value.
  Player::Energy -= EnergyCost;
  EventManager::Broadcast(Event::Player::RefPlayerStatus{});
}

bool ColosseumWindow::StartBattle() {
  Clear();
  InputPlayer();
  if (!InputEnemy()) {
    // Removes the player's card, which was already made.
    Clear();
    return false;
  }
  _deadObject = SpeedObject::Nil;
  _pauseBattle = false;
  _battleStatus = true;
  return true;
}

// Built anew for each level, so the card starts from the unit's HP and damage taken on the last
// card is left behind.
void ColosseumWindow::InputPlayer() {
  if (!figureContent) return engine::Log::Error("[{}] 没有主角卡片的位置", kTag);
  auto unit = std::make_shared<Battle::Figure>(Battle::Display::GetPlayer());
  unit->UnitID = Battle::BattleManager::ProtagonistID;
  unit->RefOutPoint();
  auto& card = Battle::BattleManager::MakeCard(*figureContent, false, Battle::Calculate::ToInt(unit->Get(A::HP)),
                                               "UI/Character/role_figure/xingyun", "星云",
                                               Battle::BattleManager::ProtagonistID);
  if (card.icon) card.icon->Owner().scale = {0.9f, 0.9f};
  card._Figure = unit;
  card.SetMaxCv(Battle::Calculate::ToInt(unit->Get(A::CV)));
  _myselfCard = &card;
}

bool ColosseumWindow::InputEnemy() {
  if (_boss.empty() || !enemyContent) {
    engine::Log::Error("[{}] 没有对手名单或对手卡片的位置", kTag);
    return false;
  }
  // Opponents change every 50 levels. With three in _boss, level 49 gives 0, level 50 gives 1, and
  // level 150 gives 3, held to 2. The empty check above keeps size() - 1 from wrapping round.
  const std::size_t band = std::min(_boss.size() - 1, static_cast<std::size_t>(std::max(0, _nowLevel / 50)));
  const int id = _boss[band];
  const auto* row = Sys::JsReader::RoleEnemyList.Find(id);
  if (!row) {
    engine::Log::Error("[{}] 第{}层的对手 {} 在怪物表中没有这一行, 无法对战", kTag, _nowLevel, id);
    return false;
  }
  auto unit = std::make_shared<Battle::Enemy>();
  // Strength grows in proportion to the level: 2 per level is 60 at level 30.
  for (const auto& [attr, perLevel] : _basic) unit->Set({attr, perLevel * _nowLevel});
  auto& card = Battle::BattleManager::MakeCard(*enemyContent, true, Battle::Calculate::ToInt(unit->Get(A::HP)),
                                               "UI/Character/role_enemy/" + row->Icon, row->Name,
                                               static_cast<int>(band));
  if (card.icon) card.icon->Owner().scale = {0.8f, 0.8f};
  card._Enemy = unit;
  _enemyCard = &card;
  return true;
}

void ColosseumWindow::OnFixedStep() {
  if (!_battleStatus || _pauseBattle || _endStatus) return;
  if (CountStep()) NextRound();
}

void ColosseumWindow::NextRound() {
  // _deadObject was set by the strike of the round before, so a fall is handled one round later.
  if (_deadObject == SpeedObject::Enemy) {
    ++_nowLevel;
    ++_count;
    // The level has already gone up, so a run from level 1 draws its first reward on reaching
    // level 10, after nine wins.
    if (_nowLevel % 10 == 0) InsBack();
    if (colosseumEndWindow) Write(colosseumEndWindow->levelText.Get(), fmt::format("{}层", Number(_count)));
    Clear();
    InputPlayer();
    _deadObject = SpeedObject::Nil;
    Write(levelText.Get(), fmt::format("第{}层", Number(_nowLevel)));
    // A level without its opponent ends the run as the main button would.
    if (!InputEnemy()) return Settlement();
  } else if (_deadObject == SpeedObject::Player) {
    Settlement();
    _deadObject = SpeedObject::Nil;
  }
  Strike();
  // The turn passes after a miss too. A win comes on the player's strike, so the next opponent
  // strikes first.
  _battleUnitIsFigure = !_battleUnitIsFigure;
}

void ColosseumWindow::Strike() {
  BattleCharacterCard* attacker = (_battleUnitIsFigure ? _myselfCard : _enemyCard).Get();
  BattleCharacterCard* target = (_battleUnitIsFigure ? _enemyCard : _myselfCard).Get();
  if (!attacker || !target) return;
  const Battle::UnitClass* from = _battleUnitIsFigure ? static_cast<const Battle::UnitClass*>(attacker->_Figure.get())
                                                      : attacker->_Enemy.get();
  const Battle::UnitClass* to = _battleUnitIsFigure ? static_cast<const Battle::UnitClass*>(target->_Enemy.get())
                                                    : target->_Figure.get();
  if (!from || !to) return;
  const auto [hit, kind, damage, heal] = Battle::Calculate::NeAPCalc(*from, *to);
  if (!hit) return target->NoHit();
  target->SetHp(target->GetHp() - damage, kind == Battle::AttackType::暴击);
  if (target->GetHp() <= 0) _deadObject = _battleUnitIsFigure ? SpeedObject::Enemy : SpeedObject::Player;
  if (kind == Battle::AttackType::吸血) attacker->SetHp(attacker->GetHp() + heal, false);
}

void ColosseumWindow::Settlement() {
  _endStatus = true;
  _pauseBattle = false;
  _battleStatus = false;
  const int gold = Gold(_startLevel, _count);
  const int power = GoPower(_startLevel, _count);
  Player::AddMoney(gold);
  Player::AddGoPower(power);
  // Rewards drawn during the run reach the player only here; the list is then emptied so they
  // cannot be given twice.
  for (int id : _rewardItems) Player::PushItem(id, 1);
  _rewardItems.clear();
  if (colosseumEndWindow) {
    Write(colosseumEndWindow->moneyText.Get(), Number(gold));
    Write(colosseumEndWindow->goPowerText.Get(), Number(power));
    colosseumEndWindow->Open();
  }
  EventManager::Broadcast(Event::Player::RefPlayerStatus{});
}

void ColosseumWindow::InsBack() {
  const std::array<float, 5>* row = ProbabilityRow(_nowLevel);
  if (!row) return engine::Log::Error("[{}] 斗兽场奖励概率表没有行, 第{}层没有奖励", kTag, _nowLevel);
  // RandomValue's result plus 1 is the quality, so a draw of 0 means quality 1.
  const int quality = Battle::Calculate::RandomValue(std::vector<float>(row->begin(), row->end())) + 1;
  const std::vector<int>* ids = Sys::JsReader::QualityItem.Find(quality);
  if (!ids || ids->empty())
    return engine::Log::Warning("[{}] 没有品质 {} 的物品, 第{}层没有奖励", kTag, quality, _nowLevel);
  const int id = (*ids)[static_cast<std::size_t>(engine::Random::Next(0, static_cast<int>(ids->size())))];
  _rewardItems.push_back(id);
  if (colosseumEndWindow) colosseumEndWindow->Ins({id, 1});
}

void ColosseumWindow::Clear() {
  if (figureContent) figureContent->DestroyChildren();
  if (enemyContent) enemyContent->DestroyChildren();
}

void ColosseumWindow::ChangeLevel(int lev) {
  _startLevel = _nowLevel = lev;
  // Settlement pays _count levels from _startLevel, so both must change together.
  _count = 0;
  Write(levelText.Get(), fmt::format("第{}层", Number(lev)));
}

void ColosseumWindow::ChangeBattleSpeed() { Show(battleSpeedUp.Get(), ChangeSpeed()); }

}  // namespace UI::Colosseum
