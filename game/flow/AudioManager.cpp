/*
 * Answers audio payloads from the event bus by playing clips on two sources or muting them. Init
 * has to run first, as it finds the sources and registers the handlers that the destructor
 * removes. The two source references are static, so all instances share them.
 */
#include "game/flow/AudioManager.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "game/events/EventManager.h"
#include "game/state/GameSaveSetting.h"

// Unregistering an absent handler does nothing, so this also holds when Init returned early.
AudioManager::~AudioManager() {
  EventManager::Unregister(this, &AudioManager::ChangeBGM);
  EventManager::Unregister(this, &AudioManager::ClickButton);
  EventManager::Unregister(this, &AudioManager::SettingAudioStatus);
}

void AudioManager::Init() {
  std::vector<engine::AudioSource*> sources;
  Owner().GetComponentsInChildren<engine::AudioSource>(sources);
  // With any other count Init registers nothing and leaves both references as they were.
  if (sources.size() != 2) {
    engine::Log::Warning("音效系统错误");
    return;
  }
  BGM = sources[0];
  EFF = sources[1];
  EventManager::Register(this, &AudioManager::ChangeBGM);
  EventManager::Register(this, &AudioManager::ClickButton);
  EventManager::Register(this, &AudioManager::SettingAudioStatus);
  for (auto type : {Event::Audio::SettingType::BGM, Event::Audio::SettingType::EFF}) {
    engine::AudioSource* source = type == Event::Audio::SettingType::BGM ? BGM.Get() : EFF.Get();
    if (!Data::GameSave::Setting::Get(type)) source->SetMute(true);
  }
}

void AudioManager::ChangeBGM(const Event::Audio::changeBGM& payload) {
  // Checked before the source, so a bad index throws even without one; with three tracks, 3 throws
  // out through the broadcast to its sender.
  if (payload.BGM < 0 || static_cast<std::size_t>(payload.BGM) >= BGMList.size())
    throw std::out_of_range("music " + std::to_string(payload.BGM) + " is not in the music list (" +
                            std::to_string(BGMList.size()) + " tracks)");
  if (!BGM) return;
  BGM->Stop();
  BGM->clip = BGMList[static_cast<std::size_t>(payload.BGM)];
  BGM->loop = true;
  BGM->Play();
}

void AudioManager::ClickButton(const Event::Audio::clickButton& payload) {
  if (!EFF) return;
  EFF->Stop();
  EFF->clip = payload.Type == 1 ? SellItem : ClickBtn;
  EFF->Play();
}

void AudioManager::SettingAudioStatus(const Event::Audio::settingAudio& payload) {
  // Stored even when the source is unset, so a later Init can still apply the choice.
  Data::GameSave::Setting::Set(payload.Type, payload.Status);
  engine::AudioSource* source = payload.Type == Event::Audio::SettingType::EFF ? EFF.Get() : BGM.Get();
  if (source) source->SetMute(!payload.Status);
}

// The default Type of 0 makes ClickButton choose ClickBtn.
void AudioManager::ClickAudio() { EventManager::Broadcast(Event::Audio::clickButton{}); }
