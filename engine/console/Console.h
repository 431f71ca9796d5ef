#pragma once
#include <istream>
#include <memory>
#include <ostream>
#include <string>

#include "engine/input/PointerInput.h"
#include "engine/log/CaptureSink.h"

namespace engine {

class Loop;
class Scene;
class App;

// The automation console: reads commands, one a line, and drives the scene on the virtual clock.
//   frames N        advance N frames (with their fixed steps)
//   wait MS         advance MS milliseconds of game time
//   click PATH      click the object at PATH as a player would (only if a press can reach it)
//   type PATH TEXT  put TEXT into the input field at PATH
//   tree [PATH]     print the subtree (the whole scene without PATH): per object its path, its
//                   components, active or inactive, its canvas group's alpha, its slider's value,
//                   'clickable' when a click would reach an enabled button, and its label's text
//   log             print the log lines written since the last `log`
//   quit            stop reading
// Blank lines and lines starting with '#' are skipped. A bad command or path prints a line starting
// with "error:" and the console goes on.
class Console {
 public:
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
  void Error(const std::string& message);

  Scene& scene_;
  Loop& loop_;
  std::ostream& out_;
  PointerInput pointer_;
  std::shared_ptr<CaptureSink> log_;
};

}  // namespace engine
