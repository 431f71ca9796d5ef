#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/log/CaptureSink.h"
#include "engine/log/Log.h"

namespace {

const std::string kContent = std::string(TEST_FIXTURES_DIR) + "/content";

TEST(Assets, TextsByAddressWithoutTheByteOrderMark) {
  engine::Assets assets(kContent);
  EXPECT_EQ(assets.LoadText("JsonL2/Sample"), "[{\"ID\":1}]");
  EXPECT_EQ(assets.LoadText("JsonL2/Sample.json"), "[{\"ID\":1}]");
  EXPECT_FALSE(assets.LoadText("JsonL2/Missing"));
  EXPECT_FALSE(assets.LoadText(""));
  // Addresses come from tables: none may reach outside the content folder.
  EXPECT_FALSE(assets.LoadText("/etc/hostname"));
  EXPECT_FALSE(assets.LoadText("../../CMakeLists.txt"));
}

TEST(Assets, SpritesArePicturesOrNoSprite) {
  auto sink = std::make_shared<engine::CaptureSink>();
  engine::Log::AddSink(sink);
  engine::Assets assets(kContent);
  auto dot = assets.LoadSprite("UI/Dot");
  ASSERT_TRUE(dot);
  EXPECT_EQ(dot->width, 2);
  EXPECT_EQ(dot->height, 1);
  EXPECT_EQ(dot->pixels[0], 0xff);  // red first pixel
  EXPECT_EQ(dot->pixels[5], 0xff);  // green second pixel
  EXPECT_EQ(assets.LoadSprite("UI/Dot"), dot);  // cached
  EXPECT_EQ(assets.LoadSprite("UI/Quality/9"), nullptr);
  EXPECT_EQ(assets.LoadSprite("UI/Broken"), nullptr);
  engine::Log::RemoveSink(sink);
  EXPECT_TRUE(sink->Contains(engine::LogType::Warning, "Broken.png"));
}

}  // namespace
