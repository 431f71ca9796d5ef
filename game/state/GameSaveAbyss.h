#pragma once
#include <algorithm>
#include <string>

#include "engine/core/OrderedMap.h"
#include "game/state/GameSave.h"

namespace Data {

// The expedition of this run: the deepest abyss layer reached (1 to 9), the deepest level
// reached, and the abyss story marks.
class GameSave::Abyss {
 public:
  Abyss() = delete;

  static constexpr int LastLayer = 9;

  static int Layer;
  static int Level;

  // The deepest layer (never above the last) and depth only ever rise.
  static void RaiseLayer(int layer) { Layer = std::max(Layer, std::min(layer, LastLayer)); }
  static void RaiseLevel(int level) { Level = std::max(Level, level); }

  static void LoadAll();
  static void SaveAll();
  static void Reset();
  static void ClearForTests() { Reset(); }

  // Adds or replaces a story mark.
  static void MarkPush(const std::string& key, int value) { _abyssMark.Set(key, value); }
  // The mark's value; 0 for a mark never set (nothing is added).
  static int MarkPull(const std::string& key);
  static bool MarkHas(const std::string& key) { return _abyssMark.Contains(key); }

 private:
  static engine::OrderedMap<std::string, int> _abyssMark;
};

}  // namespace Data
