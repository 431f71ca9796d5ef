#pragma once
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

// The game in a window: opens it, and each frame hands the window's events to the scene, runs the
// loop for the real time that has passed, draws the scene and shows it, at the loop's target frame
// rate. Closing the window, or the game quitting, ends it.
class DesktopRunner {
 public:
  struct Options {
    std::filesystem::path contentDir;
    std::string font;  // the --font option; empty: GAME_FONT or Debian's Chinese font
    int width = 0;     // the window's size; zero: nine sixteenths of the screen's height wide
    int height = 0;
  };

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
  // Waits until the next frame is due; a late frame starts the next at once, without catching up.
  void Pace();

  SDL_Window* Window() const { return window_; }
  const FieldEditor& Editor() const { return editor_; }

 private:
  ViewFit WindowFit() const;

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
  bool quit_ = false;
  std::vector<SDL_Event> deferredReleases_;
};
