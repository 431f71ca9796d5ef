#include "app/desktop/DesktopRunner.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <vector>

#include <backends/imgui_impl_sdl.h>

#include "app/desktop/ScrollLayout.h"
#include "app/desktop/SdlAudioBackend.h"
#include "engine/log/Log.h"

namespace {

// What the environment holds, an unset variable as empty.
std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// The drawn frames run at most this often when the display tells no refresh rate.
constexpr int kDefaultRefreshRate = 60;
// Behind by more than this (the window was dragged, the machine slept), the game catches up in one
// long frame, whose fixed steps the loop caps, instead of in many short ones.
constexpr double kStall = 0.25;

}  // namespace

std::string DesktopRunner::NoDisplay() {
  if (!Env("SDL_VIDEODRIVER").empty()) return {};
  if (Env("DISPLAY").empty() && Env("WAYLAND_DISPLAY").empty()) return "no display: set DISPLAY, or use --headless";
  return {};
}

void DesktopRunner::ChooseVideoDriver() {
  if (std::string why = NoDisplay(); !why.empty()) throw std::runtime_error(why);
  // Chosen by the environment (the tests' dummy driver): left to SDL.
  if (!Env("SDL_VIDEODRIVER").empty()) return;
  // Only a real display's drivers: SDL would otherwise fall back to an invisible window.
  std::string drivers;
  if (!Env("DISPLAY").empty()) drivers = "x11";
  if (!Env("WAYLAND_DISPLAY").empty()) drivers += drivers.empty() ? "wayland" : ",wayland";
  SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
}

int DesktopRunner::Run(engine::Engine& engine, const Options& options) {
  int code = 0;
  try {
    SceneFont font(FontFile::Load(FontFile::Choose(options.font)), SceneFont::GameGlyphs(options.contentDir));
    engine::Log::Info("text font {} ({} glyphs)", font.File().Path().string(), font.GlyphCount());
    auto previous = engine::AudioBackend::Install(std::make_unique<SdlAudioBackend>(options.contentDir));
    {
      DesktopRunner runner(engine, font, options);
      while (runner.Step()) runner.Pace();
    }
    // The sounds end with the window; the scene's sources are left with silence.
    engine::AudioBackend::Install(std::move(previous));
  } catch (const std::exception& e) {
    std::cerr << "game: " << e.what() << "\n";
    code = 1;
  }
  // What SDL set up for the window (the system's message bus among it) goes too.
  SDL_Quit();
  return code;
}

DesktopRunner::DesktopRunner(engine::Engine& engine, SceneFont& font, const Options& options)
    : engine_(engine), font_(font), input_(engine.GetScene(), editor_) {
  // The window is a phone's screen: a touch is a touch, not also a mouse click.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
  ChooseVideoDriver();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    if (Env("SDL_VIDEODRIVER").empty())
      throw std::runtime_error("no display: set DISPLAY, or use --headless (DISPLAY='" + Env("DISPLAY") +
                               "', WAYLAND_DISPLAY='" + Env("WAYLAND_DISPLAY") + "': " + SDL_GetError() + ")");
    throw std::runtime_error(std::string("no window can be opened: ") + SDL_GetError());
  }
  video_ = true;

  int w = options.width, h = options.height;
  if (w <= 0 || h <= 0) {
    SDL_Rect usable{0, 0, 0, 0};
    h = SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0 ? usable.h * 9 / 10 : 960;
    w = static_cast<int>(std::lround(static_cast<float>(h) * engine.GetScene().width / engine.GetScene().height));
  }
  window_ = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, SDL_WINDOW_RESIZABLE);
  if (!window_) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    throw std::runtime_error(std::string("no window can be opened: ") + SDL_GetError());
  }
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    throw std::runtime_error(std::string("the window cannot be drawn into: ") + SDL_GetError());
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_, &info);
  SDL_DisplayMode mode{};
  refreshRate_ =
      SDL_GetCurrentDisplayMode(std::max(SDL_GetWindowDisplayIndex(window_), 0), &mode) == 0 && mode.refresh_rate > 0
          ? mode.refresh_rate
          : kDefaultRefreshRate;
  engine::Log::Info("window: {} driver, {} renderer{}, drawn at most {} times a second", SDL_GetCurrentVideoDriver(),
                    info.name ? info.name : "?", (info.flags & SDL_RENDERER_PRESENTVSYNC) ? " with vsync" : "",
                    refreshRate_);
  frame_ = std::make_unique<FrameRenderer>(renderer_, font);
  ImGui::SetCurrentContext(frame_->Context());
  platform_ = ImGui_ImplSDL2_InitForSDLRenderer(window_);
  firstFrame_ = engine.GetLoop().FrameCount();
  firstTime_ = engine.GetLoop().Time();
}

DesktopRunner::~DesktopRunner() {
  const engine::Loop& loop = engine_.GetLoop();
  engine::Log::Info("window closed: {} drawings, {} game frames and {:.2f} s of game time in {:.2f} s", drawings_,
                    loop.FrameCount() - firstFrame_, loop.Time() - firstTime_, clock_.Now());
  editor_.Focus(nullptr);
  if (platform_) {
    ImGui::SetCurrentContext(frame_->Context());
    ImGui_ImplSDL2_Shutdown();
  }
  frame_.reset();
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
  if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

ViewFit DesktopRunner::WindowFit() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  const engine::Scene& scene = engine_.GetScene();
  return ViewFit({scene.width, scene.height}, {static_cast<float>(w), static_cast<float>(h)});
}

bool DesktopRunner::Step() {
  engine::Loop& loop = engine_.GetLoop();
  engine::Scene& scene = engine_.GetScene();
  frameStart_ = clock_.Now();

  ImGui::SetCurrentContext(frame_->Context());
  int ww = 0, wh = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  const ViewFit fit = WindowFit();
  auto handle = [&](const SDL_Event& event) {
    if (platform_) ImGui_ImplSDL2_ProcessEvent(&event);
    if (event.type == SDL_QUIT ||
        (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE &&
         event.window.windowID == SDL_GetWindowID(window_)))
      quit_ = true;
    input_.Handle(event, fit, {static_cast<float>(ww), static_cast<float>(wh)});
  };
  // The interface reads keys once a frame: a key pressed and released within one frame is
  // released in the next, so the press is not lost.
  std::vector<SDL_Event> releases;
  releases.swap(deferredReleases_);
  for (const SDL_Event& event : releases) handle(event);
  std::vector<SDL_Scancode> pressed;
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_KEYDOWN) pressed.push_back(event.key.keysym.scancode);
    if (event.type == SDL_KEYUP &&
        std::find(pressed.begin(), pressed.end(), event.key.keysym.scancode) != pressed.end()) {
      deferredReleases_.push_back(event);
      continue;
    }
    handle(event);
  }
  if (quit_) return false;

  const double dt = lastFrame_ < 0 ? loop.FrameInterval() : frameStart_ - lastFrame_;
  lastFrame_ = frameStart_;
  if (!RunGameFrames(dt)) return false;

  ScrollLayout::Apply(scene);
  int pw = 0, ph = 0;
  SDL_GetRendererOutputSize(renderer_, &pw, &ph);
  if (platform_) ImGui_ImplSDL2_NewFrame();
  frame_->Begin({static_cast<float>(pw), static_cast<float>(ph)}, {scene.width, scene.height}, static_cast<float>(dt));
  frame_->DrawScene(scene, editor_.Focused());
  // Mouse positions are in window coordinates; the editor is placed in the drawing's pixels.
  editor_.Draw(frame_->Fit(), font_);
  frame_->End();
  SDL_RenderPresent(renderer_);
  ++drawings_;
  return true;
}

bool DesktopRunner::RunGameFrames(double elapsed) {
  engine::Loop& loop = engine_.GetLoop();
  owed_ += elapsed;
  const double interval = loop.FrameInterval();
  if (owed_ > kStall || owed_ < interval) {
    // A stall, or less than one of the game's frames: one frame of all of it.
    loop.RunFrame(owed_);
    owed_ = 0;
    return !engine_.GetApp().QuitRequested();
  }
  // The game's own frames, as many as the real time holds; the rest waits for the next drawing.
  for (; owed_ >= interval; owed_ -= interval) {
    loop.RunFrame(interval);
    if (engine_.GetApp().QuitRequested()) return false;
  }
  return true;
}

void DesktopRunner::Pace() {
  // Never more drawings than the game has frames.
  const double interval = 1.0 / std::min(refreshRate_, engine_.GetLoop().TargetFrameRate());
  const double wait = frameStart_ + interval - clock_.Now();
  if (wait > 0) SDL_Delay(static_cast<Uint32>(std::lround(wait * 1000)));
}
