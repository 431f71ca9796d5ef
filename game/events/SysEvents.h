#pragma once
#include <string>

#include "engine/log/LogType.h"
#include "game/events/EventManager.h"

// Payloads of the start-up and the system windows.
namespace Event::Sys {

// Loading progress for the loading window: a caption and a percentage.
struct UpdateLoadingStatus : EventManager::IEvent {
  std::string Str;
  int Per = 0;
};

// An error of the ad network, for the error window.
struct AdSysError : EventManager::IEvent {
  std::string Logs;
  engine::LogType Type = engine::LogType::Error;
};

}  // namespace Event::Sys
