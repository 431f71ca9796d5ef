// The game executable: parses the command line and starts the desktop front end or the headless
// console.
#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameSetup.h"
#include "app/HeadlessRunner.h"
#include "engine/platform/PlatformFileError.h"
#include "game/data/ContentCheck.h"

#ifdef GAME_HAS_DESKTOP
#include "app/desktop/DesktopRunner.h"
#include "app/desktop/OffscreenCanvas.h"
#include "app/desktop/SceneFont.h"

namespace {

int WriteScreenshot(engine::Engine& engine, const CommandLine& cl) {
  try {
    SceneFont font(FontFile::Load(FontFile::Choose(cl.font)), SceneFont::GameGlyphs(GameSetup::ContentDir(cl)));
    const std::vector<std::string> missing = OffscreenCanvas::Screenshot(engine.GetScene(), font, cl.screenshot);
    // The console's last line: the pictures drawn as placeholders, for the checks to read.
    std::cout << "screenshot: " << missing.size() << " placeholder pictures";
    for (std::size_t i = 0; i < missing.size(); ++i) std::cout << (i ? ", " : ": ") << missing[i];
    std::cout << "\n";
  } catch (const std::exception& e) {
    std::cerr << "game: " << e.what() << "\n";
    return 1;
  }
  return 0;
}

}  // namespace
#endif

namespace {

// Starts the window or the console as the command line asks; the result is the exit code.
int Play(const CommandLine& cl) {
#ifdef GAME_HAS_DESKTOP
  // A screenshot is drawn off-screen: it needs no window, so it runs headless.
  if (!cl.screenshot.empty())
    return HeadlessRunner::Run(cl, [&cl](engine::Engine& engine) { return WriteScreenshot(engine, cl); });
  if (cl.headless) return HeadlessRunner::Run(cl);
  // Told before the game loads; a display that can't be opened is told once the window is tried.
  if (const std::string why = DesktopRunner::NoDisplay(); !why.empty()) {
    std::cerr << "game: " << why << "\n";
    return 1;
  }
  auto session = GameSetup::Start(cl);
  DesktopRunner::Options options;
  options.contentDir = GameSetup::ContentDir(cl);
  options.font = cl.font;
  return DesktopRunner::Run(session->GetEngine(), options);
#else
  if (!cl.screenshot.empty()) {
    std::cerr << "game: --screenshot needs the desktop front end, which this build leaves out\n";
    return 2;
  }
  return HeadlessRunner::Run(cl);
#endif
}

}  // namespace

int main(int argc, char** argv) {
  CommandLine cl;
  try {
    cl = CommandLine::Parse(argc, argv);
  } catch (const std::exception& e) {
    std::cerr << "game: " << e.what() << "\n" << CommandLine::Usage();
    return 2;
  }
  if (cl.help) {
    std::cout << CommandLine::Usage();
    return 0;
  }
  if (cl.checkContent) return Data::ContentCheck::Run(GameSetup::ContentDir(cl), std::cout);
  try {
    return Play(cl);
  } catch (const engine::platform::PlatformFileError& e) {
    // A platform file that cannot be used stops the game before it starts.
    std::cerr << "game: " << e.what() << "\n";
    return 2;
  }
}
