// Counts heap allocations made while the loop runs idle frames over a populated scene.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "tests/engine/core/PopulatedScene.h"

namespace {
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};
}  // namespace

void* operator new(std::size_t n) {
  if (counting) ++allocations;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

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
