/*
 * Drives at most one voice of the installed backend, with voice_ at zero when there is none to
 * stop or adjust.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

namespace engine {

AudioSource::~AudioSource() { Stop(); }

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.f, 1.f);
  if (voice_) AudioBackend::Current().SetVolume(voice_, EffectiveVolume());
}

void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  if (voice_) AudioBackend::Current().SetVolume(voice_, EffectiveVolume());
}

void AudioSource::Play() {
  Stop();
  if (clip.empty()) return;
  voice_ = AudioBackend::Current().Play(clip, loop, EffectiveVolume());
}

void AudioSource::Stop() {
  if (!voice_) return;
  AudioBackend::Current().Stop(voice_);
  voice_ = 0;
}

// A one-shot that has ended keeps its number in voice_, so only the backend can tell.
bool AudioSource::IsPlaying() const { return voice_ && AudioBackend::Current().IsPlaying(voice_); }

}  // namespace engine
