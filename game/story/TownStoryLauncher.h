#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/fsm/TemplateLibrary.h"

namespace engine {
class GameObject;
}

// Starts a town story for a district card, on the game-flow controller's object. It loads the
// template "Plot/Town/" + place folder + "/" + path, makes its host "TownFsmPf" under the
// controller's fsmListWindow named "剧情状态机 {id}", wires the host's dialogue window, controller
// and end callback, and only then adds the machine (it starts on its next frame). A character
// card closes the dialogue at the end and opens it at once; a stopped story closes it too. A
// template missing or with errors is logged with its path and starts nothing.
class TownStoryLauncher : public engine::Component {
 public:
  static constexpr const char* HostTemplate = "TownFsmPf";

  TownStoryLauncher();

  // "Plot/Town/<place folder>/<path>": where a district row's story template is.
  static std::string Address(const std::string& placeFolder, const std::string& path) {
    return "Plot/Town/" + placeFolder + "/" + path;
  }
  // The story's host object, or null when nothing started.
  engine::GameObject* Launch(const std::string& placeFolder, const std::string& path, int id, bool character);
  engine::fsm::TemplateLibrary& Library() { return library_; }

 private:
  engine::fsm::TemplateLibrary library_;
};
