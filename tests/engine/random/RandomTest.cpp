/*
 * Checks three sources of random numbers against one contract: integers from the lower bound up to
 * but excluding the upper, and fractions in [0, 1). The fresh source is tested by sampling, the
 * scripted one through the global Random, and the seeded one against pinned values.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "engine/random/FreshGeneratorSource.h"
#include "engine/random/Random.h"
#include "engine/random/SeededSource.h"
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
  // With 2000 draws over three values, missing one by chance is practically impossible.
  EXPECT_EQ(seen.size(), 3u);
  // Equal bounds give that bound back; an upper bound below the lower one throws.
  EXPECT_EQ(source.Next(5, 5), 5);
  EXPECT_THROW(source.Next(5, 4), std::invalid_argument);
}

TEST(Random, ScriptedDrawsReplaceTheGameSourceAndNameTheirMisuse) {
  auto scripted = std::make_unique<engine::ScriptedSource>();
  scripted->Int(2).Fraction(0.25).Int(7);
  // Install swaps the process-wide source and hands back the old one, which has to be put back at
  // the end for later tests.
  auto previous = engine::Random::Install(std::move(scripted));
  EXPECT_EQ(engine::Random::Next(0, 3), 2);
  EXPECT_DOUBLE_EQ(engine::Random::NextDouble(), 0.25);
  try {
    engine::Random::Next(0, 5);
    FAIL() << "a draw outside its range must fail";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "scripted draws: 7 lies outside [0, 5)");
  }
  // The refused draw has already used up the 7, so the script is empty now.
  EXPECT_THROW(engine::Random::Next(0, 5), std::logic_error);  // out of script
  engine::Random::Install(std::move(previous));
}

// The same seed gives the same draws on every build: these values are pinned, and a library
// distribution (which differs between standard libraries) would change them.
TEST(Random, ASeededSourceRepeatsItsDrawsExactly) {
  engine::SeededSource source(42);
  std::vector<int> draws;
  for (int i = 0; i < 6; ++i) draws.push_back(source.Next(0, 1000));
  EXPECT_EQ(draws, (std::vector<int>{406, 824, 450, 662, 381, 428}));
  engine::SeededSource again(42), other(43);
  std::vector<int> repeated, different;
  // Drawing from both in turn also shows that each source keeps its own state.
  for (int i = 0; i < 6; ++i) {
    repeated.push_back(again.Next(0, 1000));
    different.push_back(other.Next(0, 1000));
  }
  EXPECT_EQ(repeated, draws);
  EXPECT_NE(different, draws);
  // Every range keeps its bounds, the widest included; fractions lie in [0, 1).
  for (int i = 0; i < 2000; ++i) {
    const int small = source.Next(-5, 5);
    ASSERT_GE(small, -5);
    ASSERT_LT(small, 5);
    // This span is wider than a signed 32-bit int can hold, so a plain upper minus lower would
    // overflow.
    ASSERT_LT(source.Next(INT32_MIN, INT32_MAX), INT32_MAX);
    const double d = source.NextDouble();
    ASSERT_GE(d, 0.0);
    ASSERT_LT(d, 1.0);
  }
  EXPECT_EQ(source.Next(5, 5), 5);
  EXPECT_THROW(source.Next(5, 4), std::invalid_argument);
}

}  // namespace
