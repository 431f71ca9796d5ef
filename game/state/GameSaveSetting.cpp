/*
 * Holds the settings in static members and moves them to and from the save under three keys.
 * Changing a switch through Set writes all of them at once, while PutCode and ClearCode change
 * only memory until SaveAll next runs.
 */
#include "game/state/GameSaveSetting.h"

#include <algorithm>

namespace Data {

bool GameSave::Setting::BGM = true;
bool GameSave::Setting::EFF = true;
std::vector<std::string> GameSave::Setting::_excCode;

void GameSave::Setting::LoadAll() {
  BGM = Load("Setting.BGM", true);
  EFF = Load("Setting.EFF", true);
  _excCode = Load("Setting.ExcCode", std::vector<std::string>{});
}

void GameSave::Setting::SaveAll() {
  // Lives until the function returns, so the three writes below belong to one transaction.
  Batch batch;
  Save("Setting.BGM", BGM);
  Save("Setting.EFF", EFF);
  Save("Setting.ExcCode", _excCode);
}

void GameSave::Setting::ClearForTests() {
  BGM = EFF = true;
  _excCode.clear();
}

bool GameSave::Setting::Set(Event::Audio::SettingType type, bool status) {
  if (type == Event::Audio::SettingType::BGM)
    BGM = status;
  else if (type == Event::Audio::SettingType::EFF)
    EFF = status;
  // Runs for an unknown type too; nothing has changed then, and Get yields false.
  SaveAll();
  return Get(type);
}

bool GameSave::Setting::Get(Event::Audio::SettingType type) {
  switch (type) {
    case Event::Audio::SettingType::BGM: return BGM;
    case Event::Audio::SettingType::EFF: return EFF;
  }
  return false;
}

void GameSave::Setting::PutCode(const std::string& input) {
  if (!HasCode(input)) _excCode.push_back(input);
}

bool GameSave::Setting::HasCode(const std::string& input) {
  return std::find(_excCode.begin(), _excCode.end(), input) != _excCode.end();
}

}  // namespace Data
