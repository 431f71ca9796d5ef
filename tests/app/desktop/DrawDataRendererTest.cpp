#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "BusyWindow.h"
#include "TestSupport.h"
#include "app/desktop/OffscreenCanvas.h"
#include "engine/core/Scene.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"

namespace {

using desktop_test::Near;

std::vector<std::uint32_t> Picture(const OffscreenCanvas& canvas) {
  std::vector<std::uint32_t> pixels;
  pixels.reserve(static_cast<std::size_t>(canvas.Width()) * static_cast<std::size_t>(canvas.Height()));
  for (int y = 0; y < canvas.Height(); ++y)
    for (int x = 0; x < canvas.Width(); ++x) pixels.push_back(canvas.Pixel(x, y));
  return pixels;
}

// Where two pictures differ first, for a message; "none" when they are alike.
std::string FirstDifference(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b, int width) {
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
    if (a[i] != b[i])
      return "(" + std::to_string(static_cast<int>(i) % width) + ", " + std::to_string(static_cast<int>(i) / width) + ")";
  return a.size() == b.size() ? "none" : "the sizes";
}

// The software renderer keeps pictures scaled and tinted from frame to frame: what it draws from
// them is what it draws making them.
TEST(DrawDataRendererTest, TheBusyWindowIsTheSamePictureWithItsPicturesMadeOrKept) {
  engine::Scene scene;
  BuildBusyWindow(scene);
  OffscreenCanvas canvas(1080, 1920, desktop_test::Font());
  canvas.Draw(scene);
  const std::vector<std::uint32_t> first = Picture(canvas);
  canvas.Draw(scene);
  EXPECT_EQ(FirstDifference(first, Picture(canvas), 1080), "none") << "the second frame";

  // Faded further, every picture is tinted anew: the kept ones for the old tint must not show.
  scene.Root().Child(0)->GetComponent<engine::CanvasGroup>()->alpha = 0.6f;
  canvas.Draw(scene);
  OffscreenCanvas fresh(1080, 1920, desktop_test::Font());
  fresh.Draw(scene);
  EXPECT_EQ(FirstDifference(Picture(fresh), Picture(canvas), 1080), "none") << "after the fade";
}

TEST(DrawDataRendererTest, TranslucentPanelsAreEvenToTheirEdgesAndTheBarsStayBlack) {
  engine::Scene scene;
  auto panel = [&](const char* name, engine::Rect r, engine::Color c) {
    auto& o = scene.Root().AddChild(name);
    o.SetRect(r.x, r.y, r.w, r.h);
    o.AddComponent<engine::Image>().color = c;
  };
  panel("Dim", {0, 0, 1080, 1920}, {0, 0, 1, 0.5f});        // all of the scene, blended into its background
  panel("Wide", {100, 300, 700, 500}, {1, 0, 0, 0.5f});     // larger than a tile, laid by tiles
  OffscreenCanvas wide(740, 960, desktop_test::Font());     // the scene at half size, bars of 100 pixels
  wide.Draw(scene);

  EXPECT_TRUE(Near(wide.Pixel(10, 480), {0, 0, 0, 255})) << "a bar";
  EXPECT_TRUE(Near(wide.Pixel(735, 10), {0, 0, 0, 255})) << "the other bar";
  const std::uint32_t dim = wide.Pixel(600, 900);
  EXPECT_TRUE(Near(dim, {118, 115, 238, 255})) << std::hex << dim;
  const std::uint32_t red = wide.Pixel(150 + 100, 150);
  EXPECT_TRUE(Near(red, {186, 57, 119, 255})) << std::hex << red;
  // The red panel covers pixels 150..499 across and 150..399 down, all alike.
  for (int y = 140; y < 410; ++y)
    for (int x = 140; x < 510; ++x) {
      const bool inside = x >= 150 && x < 500 && y >= 150 && y < 400;
      ASSERT_EQ(wide.Pixel(x, y), inside ? red : dim) << "at (" << x << ", " << y << ")";
    }
}

}  // namespace
