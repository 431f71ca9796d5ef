/*
 * Carries out the whole-state operations by calling the nested state classes in turn. SaveAll
 * starts FullSave or, while one is running, just sets a flag; FullSave writes, waits briefly and
 * loops if the flag was set, so several requests made meanwhile end in one more pass. Loading and
 * saving must name the same classes and keys, or a value would not survive a restart.
 */
#include "game/state/GameSaveMaster.h"

#include <string>

#include "engine/app/App.h"
#include "engine/core/Loop.h"
#include "engine/log/Log.h"
#include "engine/tasks/Wait.h"
#include "game/state/GameSaveAbyss.h"
#include "game/state/GameSavePartner.h"
#include "game/state/GameSavePlayer.h"
#include "game/state/GameSaveSetting.h"
#include "game/state/GameSaveShop.h"
#include "game/state/GameSaveTown.h"

namespace Data {
namespace {

std::string VersionText() { return engine::App::HasCurrent() ? engine::App::Current().Version() : std::string(); }

}  // namespace

bool GameSave::Master::_firstOneOpen = true;

GameSave::Master::Elapsed GameSave::Master::Since(std::chrono::steady_clock::time_point start) {
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Now() - start).count();
  // 3725042 ms gives 3725 % 3600 = 125 seconds and 42 milliseconds, logged as 125.42.
  return {ms / 1000 % 3600, ms % 1000};
}

void GameSave::Master::LoadLastSave() {
  engine::Log::Info("[{}] 游戏版本: {}", Tag, VersionText());
  auto start = Now();
  if (FileExists()) {
    _firstOneOpen = Load("Game.First", true);
    Setting::LoadAll();
    Player::LoadAll();
    Partner::LoadAll();
    Town::LoadAll();
    Shop::LoadAll();
    Abyss::LoadAll();
  }
  Elapsed took = Since(start);
  engine::Log::Info("[{0}] 存档载入完成 花费:{1}.{2}s", Tag, took.seconds, took.milliseconds);
}

void GameSave::Master::SaveAll() {
  if (_isSaveStatus) {
    _saveRequested = true;
    return;
  }
  FullSave();
}

engine::Routine GameSave::Master::FullSave() {
  do {
    // Cleared before the write, so only a request made from here on causes another pass.
    _saveRequested = false;
    _isSaveStatus = true;
    // Cleared on every way out, also when the wait is cut short with its loop. A save asked for
    // meanwhile is not lost then: it is written at once, on the way out.
    struct Running {
      bool waited = false;
      ~Running() {
        _isSaveStatus = false;
        // After a completed wait the loop condition serves the request. Only a pass cut short, by
        // destruction of the routine or by an exception, has to write here.
        if (waited || !_saveRequested) return;
        _saveRequested = false;
        try {
          WriteAll();
        } catch (...) {
          // An exception leaving a destructor would end the program, so it goes to the log.
          engine::Log::Exception(std::current_exception());
        }
      }
    } running;
    auto start = Now();
    WriteAll();
    // Without a loop nothing could resume the routine, so it finishes without waiting.
    if (engine::Loop::Current() != nullptr) co_await engine::Delay(1);
    running.waited = true;
    Elapsed took = Since(start);
    engine::Log::Info("[{0}] 存档存储完成 花费:{1}.{2}s", Tag, took.seconds, took.milliseconds);
  } while (_saveRequested);
}

void GameSave::Master::WriteAll() {
  Batch batch;
  Save("Game.Version", VersionText());
  Save("Game.First", _firstOneOpen);
  Setting::SaveAll();
  Player::SaveAll();
  Partner::SaveAll();
  Town::SaveAll();
  Shop::SaveAll();
  Abyss::SaveAll();
}

void GameSave::Master::SavePlayerAndSetting() {
  Batch batch;
  Setting::SaveAll();
  Player::SaveAll();
}

void GameSave::Master::ResetNew() {
  // Player::Reset touches neither achievement list; this call moves the run's achievements to the
  // kept ones.
  Player::CopyAch();
  Player::Reset();
  Partner::Reset();
  Town::Reset();
  Abyss::Reset();
  _firstOneOpen = true;
}

}  // namespace Data
