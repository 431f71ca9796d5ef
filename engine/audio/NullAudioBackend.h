#pragma once
#include <set>

#include "engine/audio/AudioBackend.h"

namespace engine {

// Silence: the backend of tests, of the headless console and of a machine without a sound device.
// It keeps only what a caller can ask: a looping voice plays until stopped, a one-shot voice is
// over at once.
class NullAudioBackend : public AudioBackend {
 public:
  Voice Play(const std::string& clip, bool loop, float volume) override;
  void Stop(Voice voice) override { loops_.erase(voice); }
  void SetVolume(Voice, float) override {}
  bool IsPlaying(Voice voice) const override { return loops_.count(voice) != 0; }

 private:
  Voice next_ = 1;
  std::set<Voice> loops_;
};

}  // namespace engine
