// Attack resolution with scripted draws: the hit roll, the kind of a hit, damage and heal, and the
// two draws it is made of.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "game/battle/Calculate.h"
#include "game/battle/Enemy.h"
#include "tests/game/battle/BattleFixture.h"

namespace {

using A = Battle::BattleAttr;
using C = Battle::Calculate;
using K = Battle::AttackType;
using Map = Battle::UnitClass::AttrMap;

// Enemies fight with base plus buff values, so a unit is its base values.
Battle::Enemy Unit(const Map& values) {
  Battle::Enemy unit;
  unit.Init(values);
  return unit;
}

class AttackTest : public BattleFixture {
 protected:
  C::AttackResult Attack(const Battle::UnitClass& a, const Battle::UnitClass& t, std::vector<int> script) {
    draws->script.assign(script.begin(), script.end());
    draws->asked.clear();
    C::AttackResult result = C::NeAPCalc(a, t);
    EXPECT_TRUE(draws->script.empty()) << "draws left over";
    return result;
  }
  std::vector<std::pair<int, int>> Asked() const { return draws->asked; }
};

TEST_F(AttackTest, WeightedPickDrawsBelowTheSumTimesAThousand) {
  struct Case {
    std::vector<double> weights;
    std::vector<int> script;
    int bound;  // 0: nothing is drawn
    int index;
  } cases[] = {
      {{0.5, 0.5}, {499}, 1000, 0},
      {{0.5, 0.5}, {500}, 1000, 1},
      {{0.25, 0.25}, {499}, 500, 1},
      {{0.2, 0.3, 0.5}, {0}, 1000, 0},
      {{0.2, 0.3, 0.5}, {200}, 1000, 1},
      {{0.2, 0.3, 0.5}, {999}, 1000, 2},
      {{0, 0.7}, {0}, 700, 1},         // an empty band holds nothing
      {{0.0005}, {}, 0, 0},            // a sum below a thousandth draws nothing
      {{}, {}, 0, 0},
      {{-1, 0.5}, {}, 0, 0},           // a negative sum draws nothing and fails nothing
      {{std::nan(""), 1}, {}, 0, 0},
      {{3e9, 1}, {2'000'000'000}, std::numeric_limits<int>::max(), 0},
  };
  for (const Case& c : cases) {
    std::string name = std::to_string(c.weights.size()) + " weights, draw " +
                       (c.script.empty() ? std::string("none") : std::to_string(c.script[0]));
    draws->script.assign(c.script.begin(), c.script.end());
    draws->asked.clear();
    EXPECT_EQ(C::RandomValue(c.weights), c.index) << name;
    std::vector<std::pair<int, int>> expected;
    if (c.bound > 0) expected.emplace_back(0, c.bound);
    EXPECT_EQ(Asked(), expected) << name;
  }
}

TEST_F(AttackTest, TwoWayDrawIsCertainFromOne) {
  for (double p : {1.0, 1.5}) EXPECT_TRUE(C::RandomValue(p)) << p;  // nothing scripted: no draw
  draws->script = {799, 800, 0};
  EXPECT_TRUE(C::RandomValue(0.8));
  EXPECT_FALSE(C::RandomValue(0.8));
  EXPECT_FALSE(C::RandomValue(-0.5));  // the first band is empty
  EXPECT_EQ(Asked(), (std::vector<std::pair<int, int>>{{0, 1000}, {0, 1000}, {0, 1000}}));
}

TEST_F(AttackTest, TheHitRollAndItsClamps) {
  struct Case {
    double th, ss;
    std::vector<int> script;  // the hit draw, then the kind draw of a hit
    bool hit;
  } cases[] = {
      {20, 5, {799, 0}, true},   // chance 0.8
      {20, 5, {800}, false},
      {1, 99, {19, 0}, true},    // 0.01 is raised to 0.02
      {1, 99, {20}, false},
      {2000, 1, {0}, true},      // 0.9995 is certain: only the kind is drawn
  };
  for (const Case& c : cases) {
    auto [hit, kind, damage, heal] = Attack(Unit({{A::TH, c.th}, {A::AP, 30}}), Unit({{A::SS, c.ss}, {A::DF, 10}}), c.script);
    std::string name = std::to_string(c.th) + " vs " + std::to_string(c.ss) + " draw " + std::to_string(c.script[0]);
    EXPECT_EQ(hit, c.hit) << name;
    if (hit) {
      EXPECT_EQ(kind, K::普攻) << name;
      EXPECT_EQ(damage, 23) << name;
    } else {
      EXPECT_EQ(std::tuple(kind, damage, heal), std::tuple(K::普攻, 0, 0)) << name;
    }
  }
}

TEST_F(AttackTest, EachKindOfHitWithItsDamageAndHeal) {
  // Weights 2000/2001, 50/151, 50/1051 and 50/151, shared out: bands end at .5847, .7785, .8063, 1.
  Battle::Enemy attacker = Unit({{A::TH, 2000}, {A::AP, 30}, {A::CC, 5}, {A::PD, 5}, {A::BS, 5}, {A::HP, 70}});
  Battle::Enemy target = Unit({{A::SS, 1}, {A::DF, 10}, {A::CE, 1}, {A::SI, 1}});
  struct Case {
    int draw;
    K kind;
    int damage, heal;
  } cases[] = {
      {584, K::普攻, 23, 0},  // 22.5 up
      {585, K::暴击, 34, 0},  // ceil(33.75)
      {778, K::暴击, 34, 0},
      {779, K::穿透, 34, 0},
      {806, K::穿透, 34, 0},
      {807, K::吸血, 23, 50},  // 70 x 5 / 7: the attacker's maximum health
      {999, K::吸血, 23, 50},
  };
  for (const Case& c : cases) {
    auto [hit, kind, damage, heal] = Attack(attacker, target, {c.draw});
    EXPECT_TRUE(hit) << c.draw;
    EXPECT_EQ(kind, c.kind) << c.draw;
    EXPECT_EQ(damage, c.damage) << c.draw;
    EXPECT_EQ(heal, c.heal) << c.draw;
  }
  EXPECT_EQ(Asked(), (std::vector<std::pair<int, int>>{{0, 1000}}));
}

TEST_F(AttackTest, CriticalShareOfTheKindDraw) {
  // 0.8 and 50/151 shared out: 70.7 % normal; the shares add up just below 1, so the draw is below 999.
  Battle::Enemy attacker = Unit({{A::TH, 20}, {A::AP, 30}, {A::CC, 5}});
  Battle::Enemy target = Unit({{A::SS, 5}, {A::DF, 10}, {A::CE, 1}});
  EXPECT_EQ(std::get<1>(Attack(attacker, target, {0, 707})), K::普攻);
  EXPECT_EQ(Asked(), (std::vector<std::pair<int, int>>{{0, 1000}, {0, 999}}));
  EXPECT_EQ(std::get<1>(Attack(attacker, target, {0, 708})), K::暴击);
}

TEST_F(AttackTest, WithoutCriticalPenetrationOrLifestealEveryHitIsNormal) {
  Battle::Enemy attacker = Unit({{A::TH, 2000}, {A::AP, 30}});
  Battle::Enemy target = Unit({{A::SS, 1}, {A::DF, 10}, {A::CE, 50}, {A::SI, 50}, {A::BD, 1}});
  for (int draw : {0, 500, 999}) {
    auto [hit, kind, damage, heal] = Attack(attacker, target, {draw});
    EXPECT_EQ(std::tuple(hit, kind, damage, heal), std::tuple(true, K::普攻, 18, 0)) << draw;  // 30 x (1 - 1/2.5)
  }
}

TEST_F(AttackTest, DamageIsAWholeNumberOfAtLeastOne) {
  struct Case {
    std::string name;
    Map attacker, target;
    int draw;  // the kind draw of a certain hit
    int damage;
  } cases[] = {
      {"no defence takes the whole attack", {{A::AP, 30}}, {}, 0, 30},
      {"a weak attack deals 1", {{A::AP, 1}}, {{A::DF, 100}}, 0, 1},
      {"its critical deals ceil(1.5)", {{A::AP, 1}, {A::CC, 5}}, {{A::DF, 100}}, 999, 2},
      {"no attack on no defence still deals 1", {}, {}, 0, 1},
      {"damage beyond the int range stops there", {{A::AP, 1e12}}, {{A::DF, 1}}, 0,
       std::numeric_limits<int>::max()},
  };
  for (const Case& c : cases) {
    Battle::Enemy attacker = Unit(c.attacker), target = Unit(c.target);
    attacker.SetBuffPoint({{A::TH, 1}});  // a certain hit against no dodge
    auto [hit, kind, damage, heal] = Attack(attacker, target, {c.draw});
    EXPECT_TRUE(hit) << c.name;
    EXPECT_EQ(damage, c.damage) << c.name;
    EXPECT_EQ(heal, 0) << c.name;
  }
}

TEST_F(AttackTest, UnitsWithoutHitOrDodgeResolveWithoutADraw) {
  // 0 / 0 gives no chance at all: the picks find no band and answer their first choice.
  auto [hit, kind, damage, heal] = Attack(Battle::Enemy{}, Battle::Enemy{}, {});
  EXPECT_EQ(std::tuple(hit, kind, damage, heal), std::tuple(true, K::普攻, 1, 0));
}

TEST_F(AttackTest, RoleTableUnitsAttackWithTheirOutputValues) {
  Sys::JsReader::RoleFigureList.Set(101, {});
  Battle::Figure partner;
  partner.UnitID = 101;
  partner.Set({A::AP, 500});  // base values do not count for it
  partner.SetOut(A::TH, 2000);
  partner.SetOut(A::AP, 30);
  auto [hit, kind, damage, heal] = Attack(partner, Unit({{A::SS, 1}, {A::DF, 10}}), {0});
  EXPECT_EQ(std::tuple(hit, kind, damage), std::tuple(true, K::普攻, 23));
}

}  // namespace
