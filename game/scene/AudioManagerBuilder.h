#pragma once
#include "engine/core/GameObject.h"
#include "game/flow/AudioManager.h"

// The audio manager's object with its two sources (music, then effects) and the game's clips.
class AudioManagerBuilder {
 public:
  static AudioManager& Build(engine::GameObject& root);
};
