#include "game/battle/BattleCharacterCard.h"

#include <algorithm>

#include <fmt/format.h>

namespace UI {

void BattleCharacterCard::SetMaxHp(int hp) {
  _maxHp = hp;
  if (pressure) pressure->SetActive(!isEnemy);
  ShowHp();
}

void BattleCharacterCard::SetHp(int hp, bool crit) {
  (void)crit;
  if (lockHp) return;
  _nowHp = hp < 0 ? 0 : std::min(hp, _maxHp);
  ShowHp();
}

void BattleCharacterCard::SetMaxCv(int cv) {
  _maxCv = cv;
  _nowCv = cv;
  ShowCv();
}

void BattleCharacterCard::SetCv(int cv) {
  _nowCv = std::max(std::min(cv, _maxCv), 0);
  ShowCv();
}

void BattleCharacterCard::ShowHp() {
  if (hpText) hpText->text = fmt::format("血量:{0}/{1}", _nowHp, _maxHp);
}

void BattleCharacterCard::ShowCv() {
  if (pressureText) pressureText->text = fmt::format("抗压:{0}", _nowCv);
}

}  // namespace UI
