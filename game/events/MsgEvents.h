#pragma once
#include <string>
#include <vector>

#include "game/events/EventManager.h"

// Toast payloads.
namespace Event::Msg {

// A one-line toast.
struct Push : EventManager::IEvent {
  std::string msg;
};

// A toast of two parts.
struct Push2 : EventManager::IEvent {
  std::string msg;
  std::string msg2;
};

// A toast of three parts, such as "获取", an achievement's name, "成就".
struct Push3 : EventManager::IEvent {
  std::string msg;
  std::string msg2;
  std::string msg3;
};

// A prompt text with one or two buttons and their captions.
struct PushSelect : EventManager::IEvent {
  std::string Msg;
  bool TwoSelect = true;
  std::vector<std::string> BtnText;
};

}  // namespace Event::Msg
