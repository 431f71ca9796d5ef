// Counts heap allocations made while the loop runs idle frames over a populated scene.
#include <gtest/gtest.h>

#include "tests/engine/core/CountedAllocations.h"
#include "tests/engine/core/PopulatedScene.h"

namespace {

TEST(IdleFrame, AllocatesNothingOnceWarm) {
  engine::Engine e({});
  PopulateScene(e);
  e.GetLoop().RunFrames(10);  // warm: buffers reach their size

  // The counter itself works (else the check below proves nothing). A new-expression whose result
  // goes unused may be removed by the optimiser; a direct call stored through a volatile may not.
  counting = true;
  void* volatile probe = ::operator new(sizeof(int));
  ::operator delete(probe);
  counting = false;
  ASSERT_EQ(allocations.exchange(0), 1);

  counting = true;
  e.GetLoop().RunFrames(100);
  counting = false;
  EXPECT_EQ(allocations.load(), 0);
}

}  // namespace
