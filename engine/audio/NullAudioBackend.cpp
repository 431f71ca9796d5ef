/*
 * Numbers voices upward from 1 and remembers only the looping ones.
 */
#include "engine/audio/NullAudioBackend.h"

namespace engine {

AudioBackend::Voice NullAudioBackend::Play(const std::string&, bool loop, float) {
  Voice v = next_++;
  if (loop) loops_.insert(v);
  return v;
}

}  // namespace engine
