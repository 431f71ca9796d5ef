#include "game/abyss/Abyss.h"
#include "game/events/AudioEvents.h"
#include "game/events/EventManager.h"

namespace UI {

// Until the end window joins: the expedition ends where it is and the town takes over.
void Abyss::PlayerDead() {
  _backStatus = -4;
  Close();
  Event::Audio::changeBGM music;
  music.BGM = 1;
  EventManager::Broadcast(music);
}

// Until the end window joins, the ways home below change nothing.
void Abyss::GetAway() {}
void Abyss::BackGround() {}
void Abyss::Back() { BackGround(); }
void Abyss::MandatoryBackGround() {}
void Abyss::Transmit() {}
void Abyss::EndChange(int) {}
void Abyss::ClearDropList() {
  _itemDropList.clear();
  _equipDropList.clear();
}
engine::Task<> Abyss::BackTownFunc() { co_return; }

}  // namespace UI
