/*
 * Drives one buff bar through both uses of its label, a name with its rounds, where -1 reads as ∞,
 * and a value over a maximum, and steps the slider by hand until it has eased to its target.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "game/battle/BattleCharacterBuff.h"

namespace {

TEST(BattleCharacterBuff, TextsAndAValueWithoutUpperCapEaseTheBar) {
  engine::Engine e({});
  auto& root = e.GetScene().Root().AddChild("BattleCharacterBuff");
  auto& bar = root.AddComponent<UI::BattleCharacterBuff>();
  bar.buff = &root.AddChild("buff").AddComponent<engine::TextLabel>();
  bar.loadingPer = &root.AddChild("loadingPer").AddComponent<engine::Slider>();
  e.GetScene().Load();

  struct Case {
    int round;
    const char* want;
  } rounds[] = {{-1, "中毒 ∞回合"}, {0, "中毒 0回合"}, {3, "中毒 3回合"}};
  for (const auto& c : rounds) {
    bar.SetNameAndRound("中毒", c.round);
    EXPECT_EQ(bar.buff->text, c.want);
  }

  bar.SetMaxHP(20);
  bar.SetHp(-4);
  EXPECT_EQ(bar.GetHp(), 0);
  EXPECT_EQ(bar.buff->text, "0/20");
  for (int i = 0; i < 14; ++i) bar.OnFixedStep();
  EXPECT_FLOAT_EQ(bar.loadingPer->Value(), 0.f);
  // Zero is a floor for the held value, but 20 is no ceiling: the text keeps 30/20, a fraction of
  // 1.5.
  bar.SetHp(30);
  EXPECT_EQ(bar.buff->text, "30/20");
  for (int i = 0; i < 14; ++i) bar.OnFixedStep();
  EXPECT_FLOAT_EQ(bar.loadingPer->Value(), 1.f) << "the bar itself stops at full";
}

}  // namespace
