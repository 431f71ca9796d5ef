#pragma once
#include "game/state/GameSave.h"

namespace Data {

// The shops keep nothing in the save: their load and save do nothing.
class GameSave::Shop {
 public:
  Shop() = delete;
  static void LoadAll() {}
  static void SaveAll() {}
};

}  // namespace Data
