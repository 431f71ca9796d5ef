// Counts heap allocations made while the loop runs idle frames over a populated scene.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/Engine.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/TextLabel.h"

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

struct Idle : engine::Behaviour {
  float total = 0;
  void OnFrame(float dt) override { total += dt; }
  void OnFixedStep() override {}
};

TEST(IdleFrame, AllocatesNothingOnceWarm) {
  engine::Engine e({});
  auto& canvas = e.GetScene().Root().AddChild("Canvas");
  for (int w = 0; w < 10; ++w) {
    auto& window = canvas.AddChild("Window" + std::to_string(w));
    window.AddComponent<engine::CanvasGroup>();
    for (int i = 0; i < 100; ++i) {
      auto& o = window.AddChild("Item" + std::to_string(i));
      o.AddComponent<engine::Image>();
      o.AddComponent<engine::TextLabel>().text = "物品";
      if (i % 3 == 0) o.AddComponent<engine::Button>();
      o.AddComponent<Idle>();
    }
  }
  e.GetScene().Load();
  e.GetLoop().SetTargetFrameRate(240);
  e.GetLoop().RunFrames(10);  // warm: buffers reach their size

  // The counter itself works (else the check below proves nothing).
  counting = true;
  delete new int(1);
  counting = false;
  ASSERT_EQ(allocations.exchange(0), 1);

  counting = true;
  e.GetLoop().RunFrames(100);
  counting = false;
  EXPECT_EQ(allocations.load(), 0);
}

}  // namespace
