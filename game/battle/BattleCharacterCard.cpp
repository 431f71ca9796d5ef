/*
 * Turns new health and curse values into what a unit's card shows: a text, a sliding bar and a
 * floating number. SetHp and SetCv clamp the value, aim the bar at the new share and rewrite the
 * text; OnFixedStep then moves both bars, each on its own progress. A maximum must be set before
 * its current value, because it is both the upper clamp and the divisor of the share.
 */
#include "game/battle/BattleCharacterCard.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "engine/core/Easing.h"
#include "game/battle/BattleManager.h"

namespace UI {
namespace {

constexpr engine::Color kHeal{0.1f, 0.69f, 0.31f, 1};
constexpr engine::Color kHurt{0.98f, 0.92f, 0.27f, 1};
constexpr engine::Color kCritical{0.9f, 0.25f, 0.13f, 1};
constexpr engine::Color kMiss{0.84f, 0.84f, 0.85f, 1};
constexpr engine::Color kCurse{0.44f, 0.01f, 0.51f, 1};
constexpr float kFontSize = 40;
constexpr float kCriticalFontSize = 48;
constexpr float kStep = 0.075f;  // of an easing per fixed step: 14 steps

// A maximum of 0 or less gives an empty bar and no division by zero; 30 of 120 gives 0.25.
float Share(int value, int max) { return max <= 0 ? 0.f : static_cast<float>(value) / static_cast<float>(max); }

// Aims a bar at a new share; the easing restarts only when the share changes.
void Aim(float share, float& up, float& target, float& play) {
  if (share == target) return;
  // The slide starts from the old target, not from where the bar stands, so a change in mid-slide
  // first puts the bar on that old target.
  up = target;
  target = share;
  play = 0;
}

// One fixed step of a bar's easing; the last step lands exactly on the target.
void Ease(engine::Slider* bar, float up, float target, float& play) {
  if (play >= 1) return;
  // Computed before play advances, so the first step shows the starting share. Thirteen steps
  // bring play to about 0.975; the fourteenth passes 1 and sets the target itself.
  float value = BattleCharacterCard::EaseInOutQuad(play, up, target - up, 1);
  play += kStep;
  if (bar) bar->SetValue(play >= 1 ? target : value);
}

}  // namespace

void BattleCharacterCard::Init() {
  _animator = Owner().GetComponent<engine::Animator>();
  for (const auto& marker : buffIconList)
    if (marker) marker->Owner().SetActive(false);
}

void BattleCharacterCard::SetMaxHp(int hp) {
  _maxHp = hp;
  if (pressure) pressure->SetActive(!isEnemy);
  _hp = hp;
  ShowHp();
}

void BattleCharacterCard::SetHp(int hp, bool crit) {
  if (lockHp) return;
  const int old = _nowHp;
  // At 90 of 100, a heal of 30 stops at 100 and the number reads +10, the health really gained.
  _nowHp = hp < 0 ? 0 : std::min(hp, _maxHp);
  Aim(Share(_nowHp, _maxHp), _hpUpPer, _hpTargetPer, _hpPlayPer);
  ShowHp();
  if (startSet) {
    startSet = false;
  } else if (hp > old) {
    Float(fmt::format("+{0}", _nowHp - _hp), kHeal, kFontSize);
  } else {
    Float(_nowHp == 0 ? std::string("死亡") : fmt::format("{0}", _nowHp - _hp), crit ? kCritical : kHurt,
          crit ? kCriticalFontSize : kFontSize);
  }
  // Moved only after the number is built, since the number is the difference between the two.
  _hp = _nowHp;
}

void BattleCharacterCard::NoHit() { Float("未命中", kMiss, kFontSize); }

void BattleCharacterCard::RefBuffIcon(const std::vector<int>& buffIds) {
  std::set<Battle::BattleAttr> lowered;
  for (int buffId : buffIds)
    if (const auto* row = Battle::BattleManager::BuffRow(buffId); row && row->Value < 0) lowered.insert(row->Attr);
  // Shows and hides in one pass, so a marker whose buff has gone disappears and an empty list
  // hides them all.
  for (const auto& marker : buffIconList)
    if (marker) marker->Owner().SetActive(lowered.count(marker->attrType) != 0);
}

void BattleCharacterCard::OnFixedStep() {
  Ease(hpSlider.Get(), _hpUpPer, _hpTargetPer, _hpPlayPer);
  Ease(pressureSlider.Get(), _cvUpPer, _cvTargetPer, _cvPlayPer);
}

float BattleCharacterCard::EaseInOutQuad(float t, float b, float c, float d) { return engine::Easing::InOutQuad(t, b, c, d); }

void BattleCharacterCard::Float(const std::string& text, engine::Color color, float fontSize) {
  if (numberTemplate) numberTemplate->Spawn(text, color, fontSize);
}

void BattleCharacterCard::SetMaxCv(int cv) {
  _maxCv = cv;
  _nowCv = cv;
  ShowCv();
}

void BattleCharacterCard::SetCv(int cv) {
  const int old = _nowCv;
  _nowCv = std::max(std::min(cv, _maxCv), 0);
  Aim(Share(_nowCv, _maxCv), _cvUpPer, _cvTargetPer, _cvPlayPer);
  ShowCv();
  // Only a loss that leaves some curse value floats a number: 50 to 42 shows -8, while a rise or
  // the drop to 0 shows none.
  if (_nowCv > 0 && _nowCv < old) Float(fmt::format("{0}", _nowCv - old), kCurse, kFontSize);
}

void BattleCharacterCard::ShowHp() {
  if (hpText) hpText->text = fmt::format("血量:{0}/{1}", _nowHp, _maxHp);
}

void BattleCharacterCard::ShowCv() {
  if (pressureText) pressureText->text = fmt::format("抗压:{0}", _nowCv);
}

}  // namespace UI
