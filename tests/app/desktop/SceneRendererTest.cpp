/*
 * Builds small scenes by hand, draws them into an in-memory canvas and compares single pixels, or
 * counts of pixels, with expected colours. A test hangs objects under the scene's root, calls
 * Draw, then samples through At, which turns reference coordinates into canvas pixels; after
 * changing the scene it draws again before sampling. Scrolling takes one step more:
 * ScrollLayout::Apply runs before Draw to put the content in place. The last test leaves the
 * fixture aside to try a canvas of another shape and a screenshot written to disk and read back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <stb/stb_image.h>

#include "TestSupport.h"
#include "app/desktop/OffscreenCanvas.h"
#include "app/desktop/SceneRenderer.h"
#include "app/desktop/ScrollLayout.h"
#include "engine/assets/Assets.h"
#include "engine/core/Scene.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TextLabel.h"

namespace {

using desktop_test::Near;
using desktop_test::Rgba;

// Expected wherever the scene draws nothing, and also the base of the blended expectations: black
// at a quarter over it gives 237 * 0.75 = 178 for red. A new clear colour means working those out
// again.
constexpr Rgba kBackground{237, 232, 222, 255};

// Each byte is 255, so a tint multiplied onto the picture comes out as the tint itself. The buffer
// must hold width * height * 4 bytes; a test that changes the size has to assign the pixels again.
std::shared_ptr<const engine::Sprite> WhitePicture() {
  auto s = std::make_shared<engine::Sprite>();
  s->path = "UI/white";
  s->width = s->height = 8;
  s->pixels.assign(8 * 8 * 4, 255);
  return s;
}

// The rectangle is relative to the parent. It returns the image, not the object, so that a test
// can chain one more setting; Owner() leads back to the object. With no sprite set, the image is a
// plain panel of its colour.
engine::Image& Panel(engine::GameObject& parent, const std::string& name, engine::Rect r, engine::Color c) {
  auto& o = parent.AddChild(name);
  o.SetRect(r.x, r.y, r.w, r.h);
  auto& image = o.AddComponent<engine::Image>();
  image.color = c;
  return image;
}

// The scene is 1080x1920 reference pixels, drawn at half size: reference (x, y) is pixel (x/2, y/2).
class SceneRendererTest : public ::testing::Test {
 protected:
  engine::Scene scene;
  engine::GameObject& root = scene.Root();
  // Half of 1080x1920 in both directions: the same shape, so no bars appear and the division by 2
  // in At holds.
  OffscreenCanvas canvas{540, 960, desktop_test::Font()};
  // The cast drops the fraction, so two neighbouring reference positions share a pixel: x 100 and
  // x 101 both read column 50.
  std::uint32_t At(float x, float y) { return canvas.Pixel(static_cast<int>(x / 2), static_cast<int>(y / 2)); }
  // Pixels of the reference rectangle whose colour is far from the background.
  int Inked(engine::Rect r, bool (*pick)(Rgba)) {
    // Steps of 2 visit each canvas pixel once, so the result counts canvas pixels, not reference
    // ones: a 40x40 rectangle gives at most 20 * 20 = 400. What counts as ink is up to `pick`
    // alone.
    int n = 0;
    for (float y = r.y; y < r.y + r.h; y += 2)
      for (float x = r.x; x < r.x + r.w; x += 2)
        if (pick(desktop_test::Unpack(At(x, y)))) ++n;
    return n;
  }
};

TEST_F(SceneRendererTest, ImagesDrawInSceneOrderTintedCutByTheirFillAndFadedByEveryCanvasGroupAbove) {
  Panel(root, "Red", {0, 0, 400, 400}, {1, 0, 0, 1}).SetSprite(WhitePicture());
  Panel(root, "BlueOnTop", {200, 200, 400, 400}, {0, 0, 1, 1});
  // Half of 400 is 200, filled from the left: the probe at x 100 is green, the one at x 300 sees
  // the background.
  Panel(root, "HalfGreen", {0, 800, 400, 100}, {0, 1, 0, 1}).fillAmount = 0.5f;
  auto& outer = root.AddChild("Outer");
  outer.AddComponent<engine::CanvasGroup>().alpha = 0.5f;
  auto& inner = outer.AddChild("Inner");
  // Group alphas multiply down the tree: 0.5 * 0.5 leaves the black panel at 0.25. Taking only the
  // nearest group would give a half and a clearly darker pixel.
  inner.AddComponent<engine::CanvasGroup>().alpha = 0.5f;
  Panel(inner, "QuarterBlack", {600, 0, 400, 400}, {0, 0, 0, 1});
  // Two separate ways to hide a picture: this one switches off the whole object, the next only its
  // image component.
  Panel(root, "Hidden", {600, 600, 200, 200}, {1, 0, 1, 1}).Owner().SetActive(false);
  Panel(root, "Disabled", {600, 900, 200, 200}, {1, 0, 1, 1}).enabled = false;
  canvas.Draw(scene);

  struct Probe {
    const char* what;
    engine::Vec2 at;
    Rgba expected;
  };
  for (const Probe& p : {
           Probe{"the tinted sprite", {100, 100}, {255, 0, 0, 255}},
           Probe{"the later sibling on top", {300, 300}, {0, 0, 255, 255}},
           Probe{"the filled half", {100, 850}, {0, 255, 0, 255}},
           Probe{"past the fill", {300, 850}, kBackground},
           Probe{"two halved groups: a quarter", {800, 200}, {178, 174, 167, 255}},
           Probe{"an inactive object", {700, 700}, kBackground},
           Probe{"a disabled image", {700, 1000}, kBackground},
           Probe{"the empty screen", {540, 1500}, kBackground},
       }) {
    const std::uint32_t got = At(p.at.x, p.at.y);
    EXPECT_TRUE(Near(got, p.expected)) << p.what << ": got " << std::hex << got;
  }
}

TEST_F(SceneRendererTest, AMissingPictureIsAFramedPanelNamedAfterIt) {
  auto& image = Panel(root, "Card", {100, 100, 600, 300}, {1, 1, 1, 1});
  image.spritePath = "UI/Quality/3";  // no such picture: no sprite
  canvas.Draw(scene);
  EXPECT_TRUE(Near(At(400, 300), {255, 255, 255, 255})) << "the panel";
  // Reference (101, 250) is pixel (50, 125), in the panel's leftmost column, so this sample
  // depends on the frame reaching the very edge.
  EXPECT_TRUE(Near(At(101, 250), {115, 115, 115, 255}, 12)) << "the frame, darker: " << std::hex << At(101, 250);
  // The name "3" is written small in the top-left corner, dark on the light panel.
  EXPECT_GT(Inked({104, 104, 40, 40}, [](Rgba c) { return c.r < 128; }), 3);
  // The middle of the panel stays free of dark pixels, so the name keeps to its corner.
  EXPECT_EQ(Inked({300, 200, 300, 150}, [](Rgba c) { return c.r < 128; }), 0);
}

// A picture kept in shape fills the middle of its rectangle; the placeholders are counted, and a
// picture's stand-in is in its missing colour while a picture that is there is drawn untinted.
TEST_F(SceneRendererTest, APictureKeptInShapeIsCentredAndMissingPicturesAreCountedInTheirStandInColour) {
  // A copy that is not const, since its size is about to change.
  auto wide = std::make_shared<engine::Sprite>(*WhitePicture());
  wide->width = 8;
  wide->height = 4;
  wide->pixels.assign(8 * 4 * 4, 255);
  engine::Image& shaped = Panel(root, "Shaped", {0, 0, 400, 400}, {1, 0, 0, 1});
  shaped.SetSprite(wide);
  shaped.preserveAspect = true;
  engine::Image& shown = Panel(root, "Shown", {600, 0, 200, 200}, {1, 1, 1, 1});
  shown.SetSprite(WhitePicture());
  shown.missingColor = engine::Color{0, 0, 1, 1};
  engine::Image& missing = Panel(root, "Missing", {0, 600, 400, 200}, {1, 1, 1, 1});
  missing.SetSprite(engine::Assets::StandIn("UI/Goods/gift/rose"));
  missing.missingColor = engine::Color{0, 0, 1, 1};
  Panel(root, "PlainPanel", {600, 600, 200, 200}, {0, 1, 0, 1});
  canvas.Draw(scene);

  EXPECT_TRUE(Near(At(200, 200), {255, 0, 0, 255})) << "the middle of the kept shape";
  EXPECT_TRUE(Near(At(200, 60), kBackground)) << "above it: 400 wide is 200 high, from 100 to 300";
  EXPECT_TRUE(Near(At(200, 340), kBackground)) << "below it";
  EXPECT_TRUE(Near(At(700, 100), {255, 255, 255, 255})) << "a picture that is there ignores its stand-in colour";
  EXPECT_TRUE(Near(At(200, 750), {0, 0, 255, 255})) << "the stand-in";
  // The whole list is compared, so the two real pictures must be absent from it as well.
  EXPECT_EQ(canvas.Placeholders(), std::vector<std::string>{"UI/Goods/gift/rose"}) << "a plain panel is none";
  // The missing colour stays set on the image; replacing the sprite alone is enough to leave the
  // list.
  missing.SetSprite(WhitePicture());
  canvas.Draw(scene);
  EXPECT_TRUE(canvas.Placeholders().empty()) << "counted afresh each frame";
}

TEST_F(SceneRendererTest, TextIsDrawnInItsRectangleWithItsColourTags) {
  auto& o = root.AddChild("Label");
  o.SetRect(100, 100, 880, 200);
  auto& label = o.AddComponent<engine::TextLabel>();
  // The tags take no room. At size 100 each character is 100 wide, so from x 100 the red pair
  // covers 100 to 300 and the black pair 300 to 500.
  label.text = "<color=#ff0000>深渊</color>小镇";
  label.color = {0, 0, 0, 1};
  label.fontSize = 100;
  label.align = engine::TextAlign::Left;
  canvas.Draw(scene);
  // Glyph edges blend into the light background, so the thresholds accept only clear ink. A
  // blended red pixel keeps its high red value and cannot pass for black.
  auto red = [](Rgba c) { return c.r > 180 && c.g < 90 && c.b < 90; };
  auto black = [](Rgba c) { return c.r < 60 && c.g < 60 && c.b < 60; };
  EXPECT_GT(Inked({100, 100, 200, 200}, red), 50) << "the tagged characters, first";
  EXPECT_EQ(Inked({100, 100, 200, 200}, black), 0);
  EXPECT_GT(Inked({300, 100, 200, 200}, black), 50) << "then the label's own colour";
  EXPECT_EQ(Inked({0, 320, 1080, 400}, black), 0) << "nothing outside";
  EXPECT_EQ(Inked({550, 100, 400, 200}, black), 0) << "four characters of 100 end at 500";
}

TEST_F(SceneRendererTest, ASliderIsABarFilledAsFarAsItsValue) {
  auto& o = root.AddChild("Bar");
  o.SetRect(0, 1000, 800, 40);
  // A quarter of 800 is 200: x 100 lies in the filled part, x 400 on the bare track.
  o.AddComponent<engine::Slider>().SetValue(0.25f);
  canvas.Draw(scene);
  EXPECT_TRUE(Near(At(100, 1020), {242, 184, 66, 255})) << std::hex << At(100, 1020);
  const std::uint32_t track = At(400, 1020);
  EXPECT_TRUE(Near(track, {178, 174, 167, 255})) << std::hex << track;
}

TEST_F(SceneRendererTest, AScrollViewShowsItsContentAtItsPositionAndClipsTheRest) {
  auto& viewObject = root.AddChild("List");
  viewObject.SetRect(0, 1200, 400, 200);
  auto& view = viewObject.AddComponent<engine::ScrollView>();
  auto& content = viewObject.AddChild("Content");
  // The content is 600 high in a view of 200, so it can travel 400.
  content.SetRect(0, 0, 400, 600);
  Panel(content, "Top", {0, 0, 400, 300}, {1, 0, 0, 1});
  Panel(content, "Bottom", {0, 300, 400, 300}, {0, 0, 1, 1});
  view.content = &content;

  // Places the content for the current scroll position; it has to come before Draw, and again
  // after the position changes.
  ScrollLayout::Apply(scene);
  canvas.Draw(scene);
  EXPECT_TRUE(Near(At(200, 1300), {255, 0, 0, 255})) << "the top shows first";
  // Unscrolled, the blue panel spans y 1200 + 300 = 1500 to 1800, so without clipping this pixel
  // would be blue.
  EXPECT_TRUE(Near(At(200, 1500), kBackground)) << "below the view nothing shows";

  // A vertical position of 0 is the bottom end. The content's top moves to 1200 - 400 = 800 and
  // the blue panel to 1100 through 1400, of which the view shows 1200 to 1400.
  view.SetNormalizedPosition({0, 0});
  ScrollLayout::Apply(scene);
  canvas.Draw(scene);
  EXPECT_TRUE(Near(At(200, 1300), {0, 0, 255, 255})) << "scrolled to the bottom";
  EXPECT_TRUE(Near(At(200, 1100), kBackground)) << "above the view nothing shows";
  EXPECT_FLOAT_EQ(content.WorldRect().y, 1200 - 400);
}

TEST(OffscreenCanvasTest, TheSceneKeepsItsShapeWithBlackBarsAndTheScreenshotIsThePicture) {
  engine::Scene scene;
  Panel(scene.Root(), "Full", {0, 0, 1080, 1920}, {0, 0.5f, 0, 1});
  // At 960 high the scene is 540 wide, which leaves 740 - 540 = 200: a bar of 100 on each side.
  // Columns 10 and 730 fall in the bars, 370 in the middle of the scene.
  OffscreenCanvas wide(740, 960, desktop_test::Font());
  wide.Draw(scene);
  EXPECT_TRUE(Near(wide.Pixel(10, 480), {0, 0, 0, 255})) << "the bar";
  EXPECT_TRUE(Near(wide.Pixel(370, 480), {0, 128, 0, 255})) << "the scene";
  EXPECT_TRUE(Near(wide.Pixel(730, 480), {0, 0, 0, 255})) << "the other bar";

  const auto file = desktop_test::ScratchDir("png") / "shot.png";
  OffscreenCanvas::Screenshot(scene, desktop_test::Font(), file);
  int w = 0, h = 0, n = 0;
  // The last argument asks for four channels whatever the file holds, which the index arithmetic
  // below relies on; `n` receives the file's own count.
  unsigned char* pixels = stbi_load(file.c_str(), &w, &h, &n, 4);
  ASSERT_NE(pixels, nullptr);
  EXPECT_EQ(w, 1080);
  EXPECT_EQ(h, 1920);
  // Row 960, column 540, byte 1: the green of the pixel at the centre. Half of 255 is 127.5,
  // stored as 128.
  EXPECT_EQ(pixels[(960 * 1080 + 540) * 4 + 1], 128);
  stbi_image_free(pixels);
  // A file that cannot be written is an exception, not a silent loss.
  EXPECT_THROW(OffscreenCanvas::Screenshot(scene, desktop_test::Font(), "/nowhere/shot.png"), std::runtime_error);
}

}  // namespace
