#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "game/events/AudioEvents.h"
#include "game/events/TownEvents.h"

namespace UI {

// The settings window: the music and sound-effect switches, and three buttons that show only
// where they make sense (gift codes before a run, giving up the run in town, the forced return
// during an expedition). A standard window over a dimming layer.
class SettingWindow : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> bgmOn;
  engine::Ref<engine::Image> effOn;
  engine::Ref<engine::Button> bgmBtn;
  engine::Ref<engine::Button> effBtn;
  engine::Ref<engine::GameObject> overLayer;
  bool isOpen = false;
  engine::Ref<engine::Button> excBtn;
  engine::Ref<engine::Button> restartSaveBtn;
  engine::Ref<engine::Button> mandatoryBackBtn;

  ~SettingWindow() override;

  // Binds the two switches and follows where the player is.
  void Init();
  void RefOn();
  void Town(const Event::Town::changeInTown& where);
  void Open();
  void Close();
  void Restart();

 private:
  // Asks the audio manager to flip one switch, then shows what it stored.
  void Flip(Event::Audio::SettingType type);
};

}  // namespace UI
