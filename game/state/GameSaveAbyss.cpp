/*
 * Keeps the expedition's depth and story marks and moves them to and from the save as three keys,
 * each class member under its own.
 */
#include "game/state/GameSaveAbyss.h"

namespace Data {

int GameSave::Abyss::Layer = 1;
int GameSave::Abyss::Level = 0;
engine::OrderedMap<std::string, int> GameSave::Abyss::_abyssMark;

void GameSave::Abyss::LoadAll() {
  Layer = Load("Abyss.Layer", 1);
  Level = Load("Abyss.Level", 0);
  // The current marks serve as their own default, so they stay when the default comes back.
  _abyssMark = Load("Abyss.AbyssMark", _abyssMark);
}

void GameSave::Abyss::SaveAll() {
  Save("Abyss.Layer", Layer);
  Save("Abyss.Level", Level);
  Save("Abyss.AbyssMark", _abyssMark);
}

void GameSave::Abyss::Reset() {
  Layer = 1;
  Level = 0;
  _abyssMark.Clear();
}

int GameSave::Abyss::MarkPull(const std::string& key) {
  const int* value = _abyssMark.Find(key);
  return value ? *value : 0;
}

}  // namespace Data
