#pragma once
#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "engine/log/Log.h"
#include "engine/save/SaveBatch.h"
#include "engine/save/SaveStore.h"

namespace Data {

// The run's persistent state, process-wide: the player's run, the partners, the town, the shop,
// the expedition and the settings, each in one nested class of static members that the rest of the
// game reads and changes in place (Master holds the whole-state operations: loading, the full save,
// the new-run reset). Values reach the save file only through the explicit saves.
//
// The save file's store is installed at start-up (UseStore); the stopwatch of the timing log lines
// reads an injected clock (the steady clock unless one is installed).
class GameSave {
 public:
  class Master;
  class Player;
  class Partner;
  class Town;
  class Shop;
  class Abyss;
  class Setting;

  using Clock = std::function<std::chrono::steady_clock::time_point()>;

  GameSave() = delete;

  static constexpr const char* Tag = "GameSave";

  // Does nothing; nothing calls it.
  static void GameSaveUpdate() {}

  // The store every load and save goes through; not owned. Null: no file to load, and saves are
  // refused with an error line.
  static void UseStore(engine::SaveStore* store) { store_ = store; }
  static engine::SaveStore* Store() { return store_; }
  // The clock of the timing log lines; an empty function puts the steady clock back.
  static void UseClock(Clock clock) { clock_ = std::move(clock); }

  // Test support only: every member back to its value at process start (store and clock stay).
  static void ClearForTests();

 private:
  // True while a full save runs; a full save asked for meanwhile sets `_saveRequested`.
  static bool _isSaveStatus;
  static bool _saveRequested;
  static engine::SaveStore* store_;
  static Clock clock_;

  static std::chrono::steady_clock::time_point Now() {
    return clock_ ? clock_() : std::chrono::steady_clock::now();
  }
  static bool FileExists() { return store_ != nullptr && store_->FileExists(); }

  template <class T>
  static void Save(const std::string& key, const T& value) {
    if (store_ == nullptr) return engine::Log::Error("[{}] 保存失败 key={}: 未设置存档位置", Tag, key);
    store_->Save(key, value);
  }
  template <class T>
  static T Load(const std::string& key, const T& defaultValue) {
    return store_ == nullptr ? defaultValue : store_->Load(key, defaultValue);
  }

  // The saves made while one lives reach the file together, or none of them when one fails.
  class Batch {
   public:
    Batch() {
      if (store_ != nullptr) batch_.emplace(*store_);
    }

   private:
    std::optional<engine::SaveBatch> batch_;
  };
};

}  // namespace Data
