/*
 * Slides a bar between shares using state the caller owns: Aim restarts it, and Step moves it once
 * per fixed step.
 */
#include "game/battle/BarEasing.h"

#include "engine/core/Easing.h"

namespace UI {
namespace {

constexpr float kStep = 0.075f;  // of an easing per fixed step: 14 steps

}  // namespace

float BarEasing::Share(int value, int max) {
  return max <= 0 ? 0.f : static_cast<float>(value) / static_cast<float>(max);
}

void BarEasing::Aim(float share, float& up, float& target, float& play) {
  if (share == target) return;
  up = target;
  target = share;
  play = 0;
}

void BarEasing::Step(engine::Slider* bar, float up, float target, float& play) {
  if (play >= 1) return;
  // Uses play before it is raised, so the first step draws the starting share.
  float value = engine::Easing::InOutQuad(play, up, target - up, 1);
  play += kStep;
  if (bar) bar->SetValue(play >= 1 ? target : value);
}

}  // namespace UI
