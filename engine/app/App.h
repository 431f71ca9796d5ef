#pragma once
#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "engine/core/CurrentInstance.h"

namespace engine {

// What the game asks of the application around it: its version, the local date and time as text,
// quitting, opening the game's web page, and which thread is the main one. Threads are numbered
// (the "managed id"): the one that made the application is 1, every other gets its own number
// from 2 on the first time it asks.
class App : public CurrentInstance<App> {
 public:
  struct Options {
    std::string version = GAME_VERSION;
    // The one web address the game may open. It is a setting: nothing the player types or a table
    // holds ever builds it.
    std::string webAddress;
    // Opens an address outside the game; the default starts the desktop's opener (no shell).
    std::function<void(const std::string&)> opener;
    // The wall clock; tests fix it.
    std::function<std::chrono::system_clock::time_point()> now;
  };

  App();
  explicit App(Options options);
  ~App();

  static App& Current();
  static bool HasCurrent();

  const std::string& Version() const { return options_.version; }
  // The wall clock's time now.
  std::chrono::system_clock::time_point Now() const { return options_.now(); }
  // The local date and time, "2026/12/27 16:30:05".
  std::string LocalDateTimeText() const;
  void Quit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }
  // Opens the configured web address; does nothing (but log) when none is configured.
  void OpenWebAddress() const;
  std::thread::id MainThreadId() const { return mainThread_; }
  bool OnMainThread() const { return std::this_thread::get_id() == mainThread_; }
  static constexpr int kMainManagedThreadId = 1;
  // The calling thread's number: kMainManagedThreadId on the main thread.
  int ManagedThreadId() const;

 private:
  Options options_;
  bool quitRequested_ = false;
  std::thread::id mainThread_;
};

}  // namespace engine
