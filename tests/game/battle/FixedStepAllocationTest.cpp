// Counts heap allocations made by the battle's fixed steps between two actions.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "tests/game/battle/BattleLoopFixture.h"

namespace {
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};
}  // namespace

void* operator new(std::size_t n) {
  if (counting) ++allocations;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
// The sort of the action order asks for its buffer without exceptions.
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  if (counting) ++allocations;
  return std::malloc(n ? n : 1);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using FixedStepAllocation = BattleLoopFixture;

TEST_F(FixedStepAllocation, AStepThatOnlyCountsAllocatesNothing) {
  Lowest();
  Team({101});
  Protagonist(500, 10);
  EnemyRow(201, 500, 1);
  bm->Input();
  Fight({201});

  counting = true;
  void* volatile probe = ::operator new(sizeof(int));
  ::operator delete(probe);
  counting = false;
  ASSERT_EQ(allocations.exchange(0), 1);

  counting = true;
  for (int i = 0; i < 40; ++i) bm->OnFixedStep();
  counting = false;
  EXPECT_EQ(allocations.load(), 0);
  EXPECT_EQ(bm->_fixedUp, 40);
  EXPECT_TRUE(log.attackers.empty());
}

}  // namespace
