// How long the desktop front end takes to draw one frame of a busy window with the software
// renderer at the reference size (1080x1920): 200 cards, each a picture, a framed placeholder
// (no picture file), a Chinese caption with a colour tag and a number, under faded canvas groups
// (tests/app/desktop/BusyWindow.h).
#include <benchmark/benchmark.h>

#include "app/desktop/OffscreenCanvas.h"
#include "app/desktop/SceneFont.h"
#include "engine/core/Scene.h"
#include "tests/app/desktop/BusyWindow.h"

namespace {

SceneFont& Font() {
  static SceneFont font(FontFile::Load(FontFile::Choose("")), SceneFont::GameGlyphs(GAME_CONTENT_DIR));
  return font;
}

void BM_DrawBusyWindowFrame(benchmark::State& state) {
  engine::Scene scene;
  BuildBusyWindow(scene);
  OffscreenCanvas canvas(1080, 1920, Font());
  canvas.Draw(scene);  // the sprite's texture is made once, as in play
  for (auto _ : state) {
    canvas.Draw(scene);
    benchmark::DoNotOptimize(canvas.Pixel(540, 960));
  }
  state.SetLabel("200 cards, software renderer, 1080x1920");
}
BENCHMARK(BM_DrawBusyWindowFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
