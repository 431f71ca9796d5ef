/*
 * Shows either a buff's remaining rounds or a health bar, both writing to the same label.
 */
#include "game/battle/BattleCharacterBuff.h"

#include <fmt/format.h>

#include "game/battle/BarEasing.h"

namespace UI {

void BattleCharacterBuff::SetNameAndRound(const std::string& name, int round) {
  if (!buff) return;
  buff->text = round < 0 ? name + " ∞回合" : fmt::format("{0} {1}回合", name, round);
}

void BattleCharacterBuff::SetHp(int hp) {
  _nowHp = hp < 0 ? 0 : hp;
  // Uses the clamped value: -5 aims at 0, and 30 of 120 at 0.25.
  BarEasing::Aim(BarEasing::Share(_nowHp, _maxHp), hpUpPer, hpTargetPer, hpPlayPer);
  if (buff) buff->text = fmt::format("{0}/{1}", _nowHp, _maxHp);
}

void BattleCharacterBuff::OnFixedStep() { BarEasing::Step(loadingPer.Get(), hpUpPer, hpTargetPer, hpPlayPer); }

}  // namespace UI
