/*
 * Plays clips through SDL_mixer and gives each Play call a voice number by which it is later
 * stopped, adjusted or queried. Looping clips go to the single music stream and others to a mixing
 * channel; musicVoice_ and channelVoices_ record which voice holds which, with 0 for none.
 * Whatever can't play becomes a silent voice, so callers need no error handling. Loaded files stay
 * cached until destruction.
 */
#include "app/desktop/SdlAudioBackend.h"

#include <algorithm>
#include <cmath>
#include <system_error>

#include <SDL.h>

#include "engine/log/Log.h"

namespace {

// SDL_mixer's full volume is 128, so 0.5 becomes 64.
int MixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)); }

}  // namespace

SdlAudioBackend::SdlAudioBackend(std::filesystem::path contentDir)
    : contentDir_(std::move(contentDir)), channelVoices_(kChannels, 0) {
  audioSystem_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (audioSystem_) {
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    open_ = Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
  }
  if (!open_) {
    engine::Log::Info("no sound device ({}): the game plays silently", SDL_GetError());
    return;
  }
  Mix_AllocateChannels(kChannels);
}

SdlAudioBackend::~SdlAudioBackend() {
  if (open_) {
    // Playback halts before the clips are freed, and they are freed while the mixer is still open.
    // Without a device both caches are empty, since Play returns before loading.
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
  }
  for (auto& [file, m] : music_)
    if (m) Mix_FreeMusic(m);
  for (auto& [file, c] : chunks_)
    if (c) Mix_FreeChunk(c);
  if (open_) Mix_CloseAudio();
  if (audioSystem_) {
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

std::optional<std::filesystem::path> SdlAudioBackend::Resolve(const std::string& clip) const {
  const std::filesystem::path relative(clip);
  // An absolute path would replace the content folder when joined to it by the / below.
  if (clip.empty() || relative.is_absolute()) return std::nullopt;
  for (const auto& part : relative)
    if (part == "..") return std::nullopt;
  std::error_code ec;
  for (const char* ext : {".ogg", ".wav", ".mp3"}) {
    std::filesystem::path file = contentDir_ / relative;
    // The extension is appended, not replaced, so a clip "v1.2" looks for "v1.2.ogg". An .ogg wins
    // over a .wav or .mp3 of the same name.
    file += ext;
    if (std::filesystem::is_regular_file(file, ec)) return file;
  }
  return std::nullopt;
}

SdlAudioBackend::Voice SdlAudioBackend::Silent(Voice voice, bool loop) {
  // A silent loop counts as playing until Stop, as real music would; a silent one-shot counts as
  // finished at once.
  if (loop) silentLoops_.insert(voice);
  return voice;
}

Mix_Music* SdlAudioBackend::Music(const std::filesystem::path& file) {
  // A failed load stays cached as null, so it is logged once and not tried again.
  auto [it, fresh] = music_.try_emplace(file, nullptr);
  if (fresh) {
    it->second = Mix_LoadMUS(file.c_str());
    if (!it->second) engine::Log::Warning("the music '{}' cannot be played: {}", file.string(), Mix_GetError());
  }
  return it->second;
}

Mix_Chunk* SdlAudioBackend::Chunk(const std::filesystem::path& file) {
  auto [it, fresh] = chunks_.try_emplace(file, nullptr);
  if (fresh) {
    it->second = Mix_LoadWAV(file.c_str());
    if (!it->second) engine::Log::Warning("the sound '{}' cannot be played: {}", file.string(), Mix_GetError());
  }
  return it->second;
}

SdlAudioBackend::Voice SdlAudioBackend::Play(const std::string& clip, bool loop, float volume) {
  const Voice voice = next_++;
  if (!open_) return Silent(voice, loop);
  const auto file = Resolve(clip);
  if (!file) return Silent(voice, loop);

  if (loop) {
    Mix_Music* music = Music(*file);
    if (!music) return Silent(voice, loop);
    // The old music ends only once the new one has loaded; a file that fails to load leaves it
    // playing.
    Mix_HaltMusic();
    musicVoice_ = 0;
    Mix_VolumeMusic(MixerVolume(volume));
    if (Mix_PlayMusic(music, -1) != 0) return Silent(voice, loop);
    musicVoice_ = voice;
    return voice;
  }
  Mix_Chunk* chunk = Chunk(*file);
  if (!chunk) return Silent(voice, loop);
  // -1 asks for a free channel; with all of them busy the call fails and the clip is silent.
  const int channel = Mix_PlayChannel(-1, chunk, 0);
  if (channel < 0 || channel >= kChannels) return Silent(voice, loop);
  Mix_Volume(channel, MixerVolume(volume));
  // Overwrites the voice that finished on this channel, so its old number can't stop or change the
  // new sound.
  channelVoices_[static_cast<std::size_t>(channel)] = voice;
  return voice;
}

int SdlAudioBackend::ChannelOf(Voice voice) const {
  // Free channels hold 0, so callers rule out voice 0 first.
  auto it = std::find(channelVoices_.begin(), channelVoices_.end(), voice);
  return it == channelVoices_.end() ? -1 : static_cast<int>(it - channelVoices_.begin());
}

void SdlAudioBackend::Stop(Voice voice) {
  silentLoops_.erase(voice);
  if (voice == 0) return;
  if (voice == musicVoice_) {
    Mix_HaltMusic();
    musicVoice_ = 0;
  } else if (const int channel = ChannelOf(voice); channel >= 0) {
    Mix_HaltChannel(channel);
    channelVoices_[static_cast<std::size_t>(channel)] = 0;
  }
}

void SdlAudioBackend::SetVolume(Voice voice, float volume) {
  if (voice == 0) return;
  if (voice == musicVoice_) Mix_VolumeMusic(MixerVolume(volume));
  else if (const int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, MixerVolume(volume));
}

bool SdlAudioBackend::IsPlaying(Voice voice) const {
  if (voice == 0) return false;
  if (silentLoops_.count(voice)) return true;
  if (voice == musicVoice_) return Mix_PlayingMusic() != 0;
  const int channel = ChannelOf(voice);
  // A finished one-shot keeps its number until the channel is reused, so the mixer has to be asked
  // as well.
  return channel >= 0 && Mix_Playing(channel) != 0;
}
