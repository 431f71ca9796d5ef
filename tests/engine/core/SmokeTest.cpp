/*
 * Loads an empty scene and expects three frames to be counted.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"

TEST(Smoke, EmptySceneRunsFrames) {
  engine::Engine e({});
  e.GetScene().Load();
  e.GetLoop().RunFrames(3);
  EXPECT_EQ(e.GetLoop().FrameCount(), 3u);
}
