#pragma once
#include <string>
#include <vector>

#include "game/events/AudioEvents.h"
#include "game/state/GameSave.h"

namespace Data {

// The settings, which outlive every run: music and sound effects on or off, and the gift codes
// already redeemed. A changed switch is saved at once.
class GameSave::Setting {
 public:
  Setting() = delete;

  static void LoadAll();
  // The three Setting keys, as one transaction of their own.
  static void SaveAll();
  static void ClearForTests();

  // Stores the switch (music 0, effects 1; any other type stores nothing), saves the settings and
  // yields the stored state as Get gives it.
  static bool Set(Event::Audio::SettingType type, bool status);
  // Music for 0, effects for 1, false for any other value.
  static bool Get(Event::Audio::SettingType type);
  // Appends the code unless it is there already.
  static void PutCode(const std::string& input);
  static bool HasCode(const std::string& input);
  static void ClearCode() { _excCode.clear(); }

 private:
  static bool BGM;
  static bool EFF;
  static std::vector<std::string> _excCode;
};

}  // namespace Data
