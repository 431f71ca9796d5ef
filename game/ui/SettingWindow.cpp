/*
 * Keeps the settings window in step with the stored settings and the player's place. A switch
 * broadcasts the wanted value, then RefOn reads the stored one back, so the window keeps no copy
 * of its own. The restart and forced-return buttons follow town events instead, whether the window
 * is open or not.
 */
#include "game/ui/SettingWindow.h"

#include "game/events/EventManager.h"
#include "game/state/GameSaveMaster.h"
#include "game/state/GameSaveSetting.h"
#include "game/ui/WindowForms.h"

namespace UI {
namespace {

template <class W>
void ShowExactly(const engine::Ref<W>& widget, bool shown) {
  if (widget) widget->Owner().SetActive(shown);
}

}  // namespace

// The event manager was given this window's address in Init, so the handler must be removed before
// the object is gone.
SettingWindow::~SettingWindow() { EventManager::Unregister(this, &SettingWindow::Town); }

void SettingWindow::Init() {
  using Event::Audio::SettingType;
  if (bgmBtn) bgmBtn->AddListener([this] { Flip(SettingType::BGM); });
  if (effBtn) effBtn->AddListener([this] { Flip(SettingType::EFF); });
  EventManager::Register(this, &SettingWindow::Town);
  RefOn();
}

void SettingWindow::Flip(Event::Audio::SettingType type) {
  // Asks for the opposite of the stored value: a switch that is on requests off. RefOn can show
  // the change only if it has been stored by the time Broadcast returns.
  EventManager::Broadcast(Event::Audio::settingAudio{{}, type, !Data::GameSave::Setting::Get(type)});
  RefOn();
}

void SettingWindow::RefOn() {
  ShowExactly(bgmOn, Data::GameSave::Setting::Get(Event::Audio::SettingType::BGM));
  ShowExactly(effOn, Data::GameSave::Setting::Get(Event::Audio::SettingType::EFF));
  ShowExactly(excBtn, Data::GameSave::Master::First());
}

void SettingWindow::Town(const Event::Town::changeInTown& where) {
  ShowExactly(restartSaveBtn, where.Input);
  ShowExactly(mandatoryBackBtn, where.Abyss);
}

void SettingWindow::Open() {
  isOpen = true;
  RefOn();
  WindowForms::OpenStandard(Owner(), overLayer.Get());
}

void SettingWindow::Close() {
  isOpen = false;
  WindowForms::CloseStandard(Owner(), overLayer.Get());
}

void SettingWindow::Restart() {}

}  // namespace UI
