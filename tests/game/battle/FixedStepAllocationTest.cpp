// Counts heap allocations made by the battle's fixed steps between two actions.
#include <gtest/gtest.h>

#include "tests/engine/core/CountedAllocations.h"
#include "tests/game/battle/BattleLoopFixture.h"

namespace {

using FixedStepAllocation = BattleLoopFixture;

// An allocation-free step matters because it repeats many times between two actions.
TEST_F(FixedStepAllocation, AStepThatOnlyCountsAllocatesNothing) {
  Lowest();
  Team({101});
  Protagonist(500, 10);
  EnemyRow(201, 500, 1);
  bm->Input();
  Fight({201});

  counting = true;
  // Proves that the counter sees allocations before a zero is trusted; volatile keeps the compiler
  // from dropping the pair.
  void* volatile probe = ::operator new(sizeof(int));
  ::operator delete(probe);
  counting = false;
  // Reads and resets the count, so the probe is not charged to the steps.
  ASSERT_EQ(allocations.exchange(0), 1);

  counting = true;
  for (int i = 0; i < 40; ++i) bm->OnFixedStep();
  counting = false;
  EXPECT_EQ(allocations.load(), 0);
  // All 40 steps were counted and nobody attacked, so no action fell inside the measured window.
  EXPECT_EQ(bm->_fixedUp, 40);
  EXPECT_TRUE(log.attackers.empty());
}

}  // namespace
