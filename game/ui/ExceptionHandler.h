#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/log/LogType.h"

namespace UI {
class ExceptionWindow;
}

namespace Utils {

// Turns an error line of the engine's log into a report for the error window. Nothing hooks it
// up to the log yet: its creation hook is left empty on purpose.
class ExceptionHandler : public engine::Behaviour {
 public:
  engine::Ref<UI::ExceptionWindow> exceptionWindow;

  // The report's head, shared with the game-flow controller's ad-error report: when, the game's
  // version, the log type and the message, each line ended by CR LF.
  static std::string Report(engine::LogType type, const std::string& message);

  // Errors, asserts and exceptions reach the error window with their stack trace; warnings and
  // plain lines are left alone.
  void Handler(const std::string& logString, const std::string& stackTrace, engine::LogType type);

  // Registers nothing: the log does not call Handler.
  void OnCreate() override {}
};

}  // namespace Utils
