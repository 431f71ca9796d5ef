#pragma once
#include <istream>
#include <memory>
#include <ostream>
#include <string>

#include "engine/input/PointerInput.h"
#include "engine/log/CaptureSink.h"
#include "engine/random/RandomSource.h"

namespace engine {

class Loop;
class Scene;
class App;
class ScriptedSource;

// The automation console: reads commands, one a line, and drives the scene on the virtual clock.
//   frames N        advance N frames (with their fixed steps), N from 0 to kMaxFrames
//   wait MS         advance MS milliseconds of game time, from 0 to kMaxWaitMs
//   click PATH      click the object at PATH as a player would (only if a press can reach it)
//   type PATH TEXT  put TEXT into the input field at PATH
//   tree [PATH]     print the subtree (the whole scene without PATH): per object its path, its
//                   components, active or inactive, its canvas group's alpha, its slider's value,
//                   its story machine's state (state="NAME", or state=stopped), its audio
//                   source's clip (clip="PATH"), whether it plays (playing or stopped) and 'muted',
//                   'clickable' when a click would reach an enabled button, and its label's text
//   log             print the log lines written since the last `log`
//   draws N N …     queue scripted integer draws for the game's random source (each must lie in
//                   the range its draw asks for, else that draw fails naming it); `draws` prints
//                   "draws left: N", `draws off` puts the game's own draws back
//   help            print the commands
//   quit            stop reading
// Blank lines and lines starting with '#' are skipped. A bad command or path prints a line starting
// with "error:" and the console goes on.
class Console {
 public:
  // The most one `frames` or `wait` may advance: a run of either ends within minutes.
  static constexpr long long kMaxFrames = 10'000'000;
  static constexpr long long kMaxWaitMs = 24LL * 60 * 60 * 1000;

  Console(Scene& scene, Loop& loop, std::ostream& out);
  ~Console();

  // Runs commands until `quit`, the end of input, or the application asks to quit.
  void Run(std::istream& in);
  // Runs one command line; false after `quit`.
  bool Execute(const std::string& line);

 private:
  void Tree(const std::string& path);
  void Click(const std::string& path);
  void Type(const std::string& path, const std::string& text);
  void PrintLog();
  void Draws(const std::string& args);
  bool Scripting() const;
  void StopScripting();
  static std::string Help();
  void Error(const std::string& message);

  Scene& scene_;
  Loop& loop_;
  std::ostream& out_;
  PointerInput pointer_;
  std::shared_ptr<CaptureSink> log_;
  // While `draws` scripts the game's random source: the source it replaced, and its own.
  std::unique_ptr<RandomSource> unscripted_;
  ScriptedSource* scripted_ = nullptr;
};

}  // namespace engine
