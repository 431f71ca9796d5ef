#pragma once
#include <chrono>

#include "engine/tasks/Routine.h"
#include "game/state/GameSave.h"

namespace Data {

// The whole state at once: loading it at start-up, the full save (every key of every state class
// in one transaction), the reset for a new run, and whether a run is in progress.
class GameSave::Master {
 public:
  Master() = delete;

  // Loads every key when the save file exists, and logs the version and the time it took.
  static void LoadLastSave();
  // Saves all 32 keys before it returns (the store writes those whose text changed); the rest of
  // the save (a 1 ms wait, then the timing log line) finishes later on the main thread. Asked for while one runs, it runs once more right
  // after that one ends, with the state as it is then.
  static void SaveAll();
  // The Player keys and the Setting keys in one transaction, before it returns: both reach the
  // file or neither (a redeemed gift code with its rewards).
  static void SavePlayerAndSetting();
  // Prepares the state for a new run (this run's achievements kept for good); does not save.
  static void ResetNew();
  // A run has started: the start menu is no longer shown after login.
  static void InGame() { _firstOneOpen = false; }
  // True while no run is in progress.
  static bool First() { return _firstOneOpen; }
  static void ClearForTests() { _firstOneOpen = true; }

 private:
  static bool _firstOneOpen;

  static engine::Routine FullSave();
  static void WriteAll();
  // The two numbers of the timing lines: whole seconds with the minutes folded in (whole hours
  // dropped), and the milliseconds (written unpadded).
  struct Elapsed {
    long long seconds;
    long long milliseconds;
  };
  static Elapsed Since(std::chrono::steady_clock::time_point start);
};

}  // namespace Data
