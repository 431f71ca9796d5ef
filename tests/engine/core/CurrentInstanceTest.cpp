#include <gtest/gtest.h>

#include <memory>

#include "engine/app/App.h"

namespace {

// An engine replaced by the next one (made first, the old one destroyed after) must not leave a
// dangling "current" behind when the new one goes too.
TEST(CurrentInstance, TheCurrentOneIsTheNewestLivingOneWhateverTheOrderOfDeath) {
  EXPECT_FALSE(engine::App::HasCurrent());
  auto first = std::make_unique<engine::App>();
  auto second = std::make_unique<engine::App>();
  EXPECT_EQ(&engine::App::Current(), second.get());
  first.reset();  // the older one dies first
  EXPECT_EQ(&engine::App::Current(), second.get());
  second.reset();
  EXPECT_FALSE(engine::App::HasCurrent());

  auto a = std::make_unique<engine::App>();
  auto b = std::make_unique<engine::App>();
  b.reset();
  EXPECT_EQ(&engine::App::Current(), a.get());
}

}  // namespace
