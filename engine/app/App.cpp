/*
 * Answers for the clock, the web page and thread identity through functions and values fixed at
 * construction. The constructor fills in a missing opener or clock, so the later methods call both
 * without checking them. It also takes the thread it runs on as the main one, and thread numbers
 * are decided by comparing with that.
 */
#include "engine/app/App.h"

#include <spawn.h>
#include <sys/wait.h>

#include <atomic>
#include <ctime>
#include <stdexcept>

#include <fmt/chrono.h>

#include "engine/log/Log.h"

extern char** environ;

namespace engine {
namespace {

void OpenWithDesktop(const std::string& address) {
  // Arguments go straight to the opener: the address is never read by a shell.
  std::string program = "xdg-open";
  // The argument list must end in a null pointer, and the spawn call wants non-const characters,
  // hence the cast.
  char* argv[] = {program.data(), const_cast<char*>(address.c_str()), nullptr};
  pid_t pid = 0;
  // The spawn call returns its error number instead of setting errno, so anything but 0 means that
  // nothing was started.
  if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
    Log::Warning("could not open the web address: no desktop opener");
  }
}

// The number of a thread other than the main one: drawn once per thread, never given twice.
int OtherThreadNumber() {
  static std::atomic<int> next{App::kMainManagedThreadId + 1};
  // The initialiser runs once in each thread that gets here, and the atomic step keeps two threads
  // from drawing the same value: the first gets 2, the next 3.
  thread_local const int number = next++;
  return number;
}

}  // namespace

App::App() : App(Options{}) {}

App::App(Options options)
    : options_(std::move(options)), mainThread_(std::this_thread::get_id()) {
  if (!options_.opener) options_.opener = OpenWithDesktop;
  if (!options_.now) options_.now = [] { return std::chrono::system_clock::now(); };
}

App::~App() = default;

App& App::Current() {
  if (!CurrentOrNull()) throw std::logic_error("no application service is installed");
  return *CurrentOrNull();
}

bool App::HasCurrent() { return CurrentOrNull() != nullptr; }

std::string App::LocalDateTimeText() const {
  std::time_t t = std::chrono::system_clock::to_time_t(options_.now());
  std::tm local{};
  localtime_r(&t, &local);
  return fmt::format("{:%Y/%m/%d %H:%M:%S}", local);
}

int App::ManagedThreadId() const { return OnMainThread() ? kMainManagedThreadId : OtherThreadNumber(); }

void App::OpenWebAddress() const {
  if (options_.webAddress.empty()) {
    Log::Warning("no web address is configured");
    return;
  }
  Log::Info("opening {}", options_.webAddress);
  options_.opener(options_.webAddress);
}

}  // namespace engine
