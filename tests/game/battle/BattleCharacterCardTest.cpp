/*
 * Checks a character card by what it shows: texts, easing bars, floating numbers and buff markers.
 * The fixture wires the card's references, loads the scene and calls Init(); a test then sets a
 * maximum before the current value. Text and floating number follow a change at once, while the
 * sliders need fixed steps, which the tests run by hand. Floating() reads the numbers back from
 * the spawner's children. The buff table is static, so it is cleared before and after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/TextLabel.h"
#include "game/battle/BattleCharacterCard.h"
#include "game/data/JsReader.h"

namespace {

using Battle::BattleAttr;

// A bare card: its texts, bars, number spawner and two markers (DF and AP), scene-less apart from
// the engine the objects need.
class CardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Sys::JsReader::ClearForTests();
    auto& root = engine_.GetScene().Root().AddChild("BattleCharacterCard");
    card = &root.AddComponent<UI::BattleCharacterCard>();
    card->hpText = &root.AddChild("hpText").AddComponent<engine::TextLabel>();
    card->hpSlider = &root.AddChild("hpSlider").AddComponent<engine::Slider>();
    card->pressure = &root.AddChild("pressure");
    card->pressureText = &card->pressure->AddChild("pressureText").AddComponent<engine::TextLabel>();
    card->pressureSlider = &card->pressure->AddChild("pressureSlider").AddComponent<engine::Slider>();
    // Both bars start full, which gives an ease to a lower value a known starting point: the
    // easing test expects 1 at its first step.
    card->hpSlider->SetValue(1);
    card->pressureSlider->SetValue(1);
    for (BattleAttr attr : {BattleAttr::DF, BattleAttr::AP}) {
      auto& marker = root.AddChild(attr == BattleAttr::DF ? "DF" : "AP").AddComponent<UI::BuffSmallIcon>();
      marker.attrType = attr;
      card->buffIconList.emplace_back(&marker);
    }
    numbers = &root.AddChild("numberTemplate");
    card->numberTemplate = &numbers->AddComponent<engine::FloatingNumberSpawner>();
    // The references and each marker's attribute are set before Load() and Init(), so both work on
    // a complete card.
    engine_.GetScene().Load();
    card->Init();
  }
  void TearDown() override { Sys::JsReader::ClearForTests(); }

  struct Shown {
    std::string text;
    engine::Color color;
    float fontSize;
  };
  // The floating numbers spawned so far, oldest first.
  std::vector<Shown> Floating() const {
    std::vector<Shown> out;
    for (std::size_t i = 0; i < numbers->ChildCount(); ++i) {
      // Takes each child of the spawner to be a number with a TextLabel; any other child placed
      // under it would break this read.
      const auto* label = numbers->Child(i)->GetComponent<engine::TextLabel>();
      out.push_back({label->text, label->color, label->fontSize});
    }
    return out;
  }

  engine::Engine engine_{{}};
  UI::BattleCharacterCard* card = nullptr;
  engine::GameObject* numbers = nullptr;
};

// Compares red, green and blue but not alpha; `what` names the case in a failure.
void ExpectColor(engine::Color got, engine::Color want, const std::string& what) {
  EXPECT_FLOAT_EQ(got.r, want.r) << what;
  EXPECT_FLOAT_EQ(got.g, want.g) << what;
  EXPECT_FLOAT_EQ(got.b, want.b) << what;
}

TEST_F(CardTest, HealthChangesFloatUpInTheirColoursAndSizes) {
  const engine::Color yellow{0.98f, 0.92f, 0.27f, 1}, red{0.9f, 0.25f, 0.13f, 1}, green{0.1f, 0.69f, 0.31f, 1};
  card->SetMaxHp(80);
  card->SetHp(80, false);
  EXPECT_TRUE(Floating().empty()) << "the set-up shows no number";
  // Each step starts from the health the one before left: 80 to 65 is -15 and 57 to 67 is +10. The
  // final -3 is held as 0 and reads as a death, not as -67.
  struct Step {
    int hp;
    bool crit;
    const char* text;
    engine::Color color;
    float size;
  } steps[] = {
      {65, false, "-15", yellow, 40}, {57, true, "-8", red, 48}, {67, false, "+10", green, 40},
      {67, false, "0", yellow, 40},   {-3, true, "死亡", red, 48},
  };
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    card->SetHp(steps[i].hp, steps[i].crit);
    auto shown = Floating();
    // One call adds exactly one number, even when the health stays at 67. The assertion also keeps
    // back() from running on an empty list.
    ASSERT_EQ(shown.size(), i + 1) << steps[i].text;
    EXPECT_EQ(shown.back().text, steps[i].text);
    ExpectColor(shown.back().color, steps[i].color, steps[i].text);
    EXPECT_EQ(shown.back().fontSize, steps[i].size) << steps[i].text;
  }
  EXPECT_EQ(card->hpText->text, "血量:0/80");
}

TEST_F(CardTest, HealAtFullShowsPlusZeroAndLockStopsEverything) {
  card->SetMaxHp(50);
  card->SetHp(50, false);
  // The cap cuts 60 to 50, so the gain is 0, yet it still counts as a heal and gets its plus sign.
  // Asking for the health already held gave a plain 0 in the test before.
  card->SetHp(60, false);
  ASSERT_EQ(Floating().size(), 1u);
  EXPECT_EQ(Floating()[0].text, "+0");
  card->lockHp = true;
  card->SetHp(10, true);
  EXPECT_EQ(Floating().size(), 1u);
  EXPECT_EQ(card->GetHp(), 50);
  EXPECT_EQ(card->hpText->text, "血量:50/50");
}

TEST_F(CardTest, CurseLossFloatsUpInPurpleButNotTheDropToZero) {
  card->SetMaxCv(7);
  // SetMaxCv(7) has left 7 as the current value too, so going to 2 reads as -5. The calls after
  // it, 2 to 0 and 0 to 0, add no number.
  card->SetCv(2);
  card->SetCv(0);
  card->SetCv(0);
  auto shown = Floating();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, "-5");
  ExpectColor(shown[0].color, {0.44f, 0.01f, 0.51f, 1}, "curse");
  EXPECT_EQ(card->pressureText->text, "抗压:0");
}

TEST_F(CardTest, AMissFloatsUpInGrey) {
  card->NoHit();
  ASSERT_EQ(Floating().size(), 1u);
  EXPECT_EQ(Floating()[0].text, "未命中");
  ExpectColor(Floating()[0].color, {0.84f, 0.84f, 0.85f, 1}, "miss");
}

// The health bar from 1 to 0.5 over 14 fixed steps, on the quadratic in-and-out curve; the last
// step lands on the target and later steps leave it.
TEST_F(CardTest, BarsEaseToTheirTargetOverFourteenFixedSteps) {
  card->SetMaxHp(100);
  card->SetHp(100, false);
  card->SetHp(50, false);
  // Progress grows by 0.075 a step from 0. The second step gives 2 * 0.075² = 0.01125 of the way,
  // so 1 - 0.5 * 0.01125 = 0.994375. Past the middle the curve mirrors: at 0.525 it is 1 - 2 *
  // 0.475² = 0.54875, hence 0.725625.
  const float want[] = {1.f,    0.994375f, 0.9775f, 0.949375f, 0.91f,   0.859375f, 0.7975f,
                        0.725625f, 0.66f, 0.605625f, 0.5625f, 0.530625f, 0.51f, 0.5f};
  for (float w : want) {
    card->OnFixedStep();
    EXPECT_NEAR(card->hpSlider->Value(), w, 1e-5f);
  }
  card->OnFixedStep();
  EXPECT_FLOAT_EQ(card->hpSlider->Value(), 0.5f);
  // A maximum of 0 gives an empty bar, not a division by zero.
  card->SetMaxCv(0);
  card->SetCv(0);
  for (int i = 0; i < 14; ++i) card->OnFixedStep();
  EXPECT_FLOAT_EQ(card->pressureSlider->Value(), 0.f);
}

TEST_F(CardTest, HealingBackToFullFillsTheBar) {
  card->SetMaxHp(80);
  card->SetHp(80, false);
  card->SetHp(40, false);
  for (int i = 0; i < 14; ++i) card->OnFixedStep();
  // Stopping at half first proves that the bar fell; a bar stuck at 1 would otherwise pass the
  // last check.
  ASSERT_FLOAT_EQ(card->hpSlider->Value(), 0.5f);
  card->SetHp(80, false);
  for (int i = 0; i < 14; ++i) card->OnFixedStep();
  EXPECT_FLOAT_EQ(card->hpSlider->Value(), 1.f);
  EXPECT_EQ(card->hpText->text, "血量:80/80");
}

TEST_F(CardTest, MarkersShowTheAttributesNegativeBuffsLower) {
  Sys::JsReader::BuffTableList.Add(1, {"虚弱", BattleAttr::DF, 1, 1, -5, 3});
  Sys::JsReader::BuffTableList.Add(2, {"坚固", BattleAttr::DF, 1, 1, 5, 3});
  Sys::JsReader::BuffTableList.Add(3, {"振奋", BattleAttr::AP, 1, 0, 0.15, 3});
  engine::GameObject* df = &card->buffIconList[0]->Owner();
  engine::GameObject* ap = &card->buffIconList[1]->Owner();
  EXPECT_FALSE(df->ActiveSelf());
  EXPECT_FALSE(ap->ActiveSelf());
  struct Case {
    std::vector<int> ids;
    // All cases run on the same card, so a call must also undo the one before: {2} hides what {1}
    // showed, and the empty list what {3, 1} showed. Id 99 has no row and is passed over, and a
    // positive buff ahead of a negative one does not keep the DF marker hidden.
    bool dfShown;
  } cases[] = {{{1}, true}, {{2}, false}, {{2, 99, 3}, false}, {{3, 1}, true}, {{}, false}};
  for (const auto& c : cases) {
    card->RefBuffIcon(c.ids);
    EXPECT_EQ(df->ActiveSelf(), c.dfShown) << c.ids.size();
    EXPECT_FALSE(ap->ActiveSelf()) << "a positive buff shows no marker";
  }
}

}  // namespace
