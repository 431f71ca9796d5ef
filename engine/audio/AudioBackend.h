#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

// What plays the sounds of the audio sources. The engine starts with a silent backend; the desktop
// front end installs one that reaches the sound device. A clip is a path under the content folder
// without its extension ("Audio/click").
class AudioBackend {
 public:
  // One playing of a clip. Never zero.
  using Voice = std::uint64_t;

  virtual ~AudioBackend() = default;
  // Starts `clip` at `volume` (0 to 1). A looping voice plays until stopped; a one-shot voice ends
  // with its clip. A clip that cannot be played plays silence instead: for a loop until stopped,
  // for a one-shot not at all.
  virtual Voice Play(const std::string& clip, bool loop, float volume) = 0;
  virtual void Stop(Voice voice) = 0;
  virtual void SetVolume(Voice voice, float volume) = 0;
  virtual bool IsPlaying(Voice voice) const = 0;

  // The installed backend.
  static AudioBackend& Current();
  // Installs a backend; returns the previous one. Null puts the silent backend back.
  static std::unique_ptr<AudioBackend> Install(std::unique_ptr<AudioBackend> backend);
};

}  // namespace engine
