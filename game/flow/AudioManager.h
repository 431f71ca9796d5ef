#pragma once
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/events/AudioEvents.h"

// Plays the game's music and its two sound effects, driven only by the event bus: a music payload
// switches the looping track, a click payload plays a short effect, and a settings payload turns
// music or effects on or off and stores the choice in the save.
class AudioManager : public engine::Behaviour {
 public:
  // Clips by path under the content folder: 0 the title music, 1 the town's, 2 the abyss's.
  std::vector<std::string> BGMList;
  std::string ClickBtn;
  std::string SellItem;

  static inline engine::Ref<engine::AudioSource> BGM;
  static inline engine::Ref<engine::AudioSource> EFF;

  ~AudioManager() override;

  // Takes the two audio sources of this object and its children (music first, then effects),
  // listens to the bus and applies the saved switches.
  void Init();
  void ChangeBGM(const Event::Audio::changeBGM& payload);
  void ClickButton(const Event::Audio::clickButton& payload);
  void SettingAudioStatus(const Event::Audio::settingAudio& payload);
  // The click every game button makes before it acts.
  static void ClickAudio();
};
