/*
 * Holds the one backend that sound calls go through, silent at first and never null, so Current
 * can dereference it unchecked.
 */
#include "engine/audio/AudioBackend.h"

#include <utility>

#include "engine/audio/NullAudioBackend.h"

namespace engine {
namespace {

std::unique_ptr<AudioBackend>& Installed() {
  static std::unique_ptr<AudioBackend> backend = std::make_unique<NullAudioBackend>();
  return backend;
}

}  // namespace

AudioBackend& AudioBackend::Current() { return *Installed(); }

std::unique_ptr<AudioBackend> AudioBackend::Install(std::unique_ptr<AudioBackend> backend) {
  if (!backend) backend = std::make_unique<NullAudioBackend>();
  // After the swap the parameter holds the previous backend.
  std::swap(Installed(), backend);
  return backend;
}

}  // namespace engine
