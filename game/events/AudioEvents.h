#pragma once
#include <cstdint>

#include "game/events/EventManager.h"

// Payloads for the audio manager.
namespace Event::Audio {

// Which audio switch: music or sound effects.
enum class SettingType : std::int32_t { BGM = 0, EFF = 1 };

// Switches the music: 0 title, 1 town, 2 abyss.
struct changeBGM : EventManager::IEvent {
  int BGM = 0;
};

// Plays a button sound: 1 the sale sound, any other value the click.
struct clickButton : EventManager::IEvent {
  std::uint16_t Type = 0;
};

// Turns the music or the sound effects on or off.
struct settingAudio : EventManager::IEvent {
  SettingType Type = SettingType::BGM;
  bool Status = true;
};

}  // namespace Event::Audio
