/*
 * Formats an engine log line as labelled text and hands error-level lines, with their stack trace
 * appended, to the error window's queue.
 */
#include "game/ui/ExceptionHandler.h"

#include "engine/app/App.h"
#include "game/ui/ExceptionWindow.h"

namespace Utils {

std::string ExceptionHandler::Report(engine::LogType type, const std::string& message) {
  const engine::App& app = engine::App::Current();
  std::string report = "发生时间:" + app.LocalDateTimeText() + "  游戏版本:" + app.Version() + "\r\n";
  report += "错误类型:" + std::string(engine::LogTypeName(type)) + "\r\n";
  report += "异常信息:" + message + "\r\n";
  return report;
}

void ExceptionHandler::Handler(const std::string& logString, const std::string& stackTrace, engine::LogType type) {
  if (!engine::IsErrorLevel(type)) return;
  std::string report = Report(type, logString) + "堆栈跟踪:" + stackTrace + "\r\n";
  // Without a window the finished report is dropped, so nothing is kept for a window assigned
  // later.
  if (exceptionWindow) exceptionWindow->PushExp(report);
}

}  // namespace Utils
