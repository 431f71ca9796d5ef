#include "game/scene/AudioManagerBuilder.h"

#include "engine/audio/AudioSource.h"

AudioManager& AudioManagerBuilder::Build(engine::GameObject& root) {
  auto& object = root.AddChild("AudioManager");
  object.AddChild("BGM").AddComponent<engine::AudioSource>();
  object.AddChild("EFF").AddComponent<engine::AudioSource>();
  auto& audio = object.AddComponent<AudioManager>();
  // Clips under content/ (any of .ogg, .wav, .mp3); a missing one plays as silence.
  audio.BGMList = {"Audio/bgm_title", "Audio/bgm_town", "Audio/bgm_abyss"};
  audio.ClickBtn = "Audio/click";
  audio.SellItem = "Audio/sell";
  return audio;
}
