#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <SDL_mixer.h>

#include "engine/audio/AudioBackend.h"

// Plays the audio sources' clips on the sound device through SDL_mixer. A clip "Audio/click" plays
// content/Audio/click.ogg, .wav or .mp3, whichever exists. Looping clips (music) are streamed, one
// at a time: a new one ends the one before; one-shot clips are loaded whole and mixed on channels.
// A clip without a file, a file that can't be read, and a machine without a sound device all play
// silence, with no error.
class SdlAudioBackend : public engine::AudioBackend {
 public:
  static constexpr int kChannels = 16;

  explicit SdlAudioBackend(std::filesystem::path contentDir);
  ~SdlAudioBackend() override;
  SdlAudioBackend(const SdlAudioBackend&) = delete;
  SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

  bool HasDevice() const { return open_; }
  // The file a clip plays from, if any. Clips never reach outside the content folder.
  std::optional<std::filesystem::path> Resolve(const std::string& clip) const;

  Voice Play(const std::string& clip, bool loop, float volume) override;
  void Stop(Voice voice) override;
  void SetVolume(Voice voice, float volume) override;
  bool IsPlaying(Voice voice) const override;

 private:
  Voice Silent(Voice voice, bool loop);
  Mix_Music* Music(const std::filesystem::path& file);
  Mix_Chunk* Chunk(const std::filesystem::path& file);
  int ChannelOf(Voice voice) const;

  std::filesystem::path contentDir_;
  bool audioSystem_ = false;
  bool open_ = false;
  Voice next_ = 1;
  Voice musicVoice_ = 0;
  std::vector<Voice> channelVoices_;
  std::set<Voice> silentLoops_;
  std::map<std::filesystem::path, Mix_Music*> music_;
  std::map<std::filesystem::path, Mix_Chunk*> chunks_;
};
