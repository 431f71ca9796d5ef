#include <gtest/gtest.h>

#include <set>

#include "engine/random/FreshGeneratorSource.h"
#include "engine/random/Random.h"
#include "engine/random/ScriptedSource.h"

namespace {

TEST(Random, FreshGeneratorsDrawInsideAnExclusiveUpperBound) {
  engine::FreshGeneratorSource source;
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    int v = source.Next(0, 3);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 3);
    seen.insert(v);
    double d = source.NextDouble();
    ASSERT_GE(d, 0.0);
    ASSERT_LT(d, 1.0);
  }
  EXPECT_EQ(seen.size(), 3u);
  EXPECT_EQ(source.Next(5, 5), 5);
  EXPECT_THROW(source.Next(5, 4), std::invalid_argument);
}

TEST(Random, ScriptedDrawsReplaceTheGameSourceAndNameTheirMisuse) {
  auto scripted = std::make_unique<engine::ScriptedSource>();
  scripted->Int(2).Fraction(0.25).Int(7);
  auto previous = engine::Random::Install(std::move(scripted));
  EXPECT_EQ(engine::Random::Next(0, 3), 2);
  EXPECT_DOUBLE_EQ(engine::Random::NextDouble(), 0.25);
  try {
    engine::Random::Next(0, 5);
    FAIL() << "a draw outside its range must fail";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "scripted draws: 7 lies outside [0, 5)");
  }
  EXPECT_THROW(engine::Random::Next(0, 5), std::logic_error);  // out of script
  engine::Random::Install(std::move(previous));
}

}  // namespace
