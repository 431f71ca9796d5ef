#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "app/desktop/FieldEditor.h"
#include "app/desktop/FrameRenderer.h"
#include "app/desktop/InputRouter.h"
#include "app/desktop/SceneFont.h"
#include "engine/Engine.h"
#include "engine/core/RealClock.h"

// The game in a window: opens it, and each drawn frame hands the window's events to the scene, runs
// the game's own frames (the loop's target rate) for the real time that has passed, draws the scene
// and shows it. It draws at most at the display's refresh rate (vsync where the renderer has it, and
// a frame cap besides), so an idle window costs little. Closing the window, or the game quitting,
// ends it. The window opens only on a real display (X11 or Wayland), unless SDL_VIDEODRIVER names
// a driver.
class DesktopRunner {
 public:
  struct Options {
    std::filesystem::path contentDir;
    std::string font;  // the --font option; empty: GAME_FONT or Debian's Chinese font
    int width = 0;     // the window's size; zero: nine sixteenths of the screen's height wide
    int height = 0;
  };

  static constexpr const char* kTitle = "深渊边境";

  // Why no window can be opened, from the environment alone ("no display: ..."); empty when one may.
  static std::string NoDisplay();

  // Runs the game until the window closes. Prints what went wrong and returns 1 when the window
  // or the font can't be had.
  static int Run(engine::Engine& engine, const Options& options);

  // Throws std::runtime_error when no window can be opened.
  DesktopRunner(engine::Engine& engine, SceneFont& font, const Options& options);
  ~DesktopRunner();
  DesktopRunner(const DesktopRunner&) = delete;
  DesktopRunner& operator=(const DesktopRunner&) = delete;

  // One frame. False once the window was closed or the game asked to quit.
  bool Step();
  // Waits until the next drawing is due; a late one starts the next at once.
  void Pace();

  SDL_Window* Window() const { return window_; }
  const FieldEditor& Editor() const { return editor_; }

 private:
  // Makes SDL use a real display's drivers only; throws when the environment names none.
  static void ChooseVideoDriver();
  ViewFit WindowFit() const;
  // Runs the game's frames for `elapsed` more seconds of real time; false once the game quits.
  bool RunGameFrames(double elapsed);

  engine::Engine& engine_;
  SceneFont& font_;
  bool video_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<FrameRenderer> frame_;
  bool platform_ = false;
  FieldEditor editor_;
  InputRouter input_;
  engine::RealClock clock_;
  double lastFrame_ = -1;
  double frameStart_ = 0;
  double owed_ = 0;           // real time the game's frames have not run yet
  int refreshRate_ = 0;       // the display's: the most drawings a second
  std::uint64_t drawings_ = 0;
  std::uint64_t firstFrame_ = 0;  // the loop's frame count and time when the window opened
  double firstTime_ = 0;
  bool quit_ = false;
  std::vector<SDL_Event> deferredReleases_;
};
