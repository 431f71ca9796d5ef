#pragma once
#include <string>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Component.h"

namespace engine {

// Plays one clip at a time on its object: the game's music and its click sounds. Volume and mute
// take effect at once on what is playing; a muted source goes on playing silently, so unmuting
// continues where the clip has got to. Destroying the source stops it.
class AudioSource : public Component {
 public:
  ~AudioSource() override;

  // A path under the content folder without its extension; with `loop`, takes effect at the next Play.
  std::string clip;
  bool loop = false;

  float Volume() const { return volume_; }
  void SetVolume(float volume);
  bool Mute() const { return mute_; }
  void SetMute(bool mute);

  // Plays the clip from its start, stopping whatever this source was playing. Without a clip it
  // only stops.
  void Play();
  void Stop();
  bool IsPlaying() const;

 private:
  float EffectiveVolume() const { return mute_ ? 0.f : volume_; }

  float volume_ = 1;
  bool mute_ = false;
  AudioBackend::Voice voice_ = 0;
};

}  // namespace engine
