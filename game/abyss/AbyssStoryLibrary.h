#pragma once
#include "engine/core/Component.h"
#include "engine/fsm/TemplateLibrary.h"

namespace UI {

// The layer stories of one expedition screen, on the screen's object: each layer template is read
// and checked once, against the game's story actions, however often the layer is played.
class AbyssStoryLibrary : public engine::Component {
 public:
  AbyssStoryLibrary();
  engine::fsm::TemplateLibrary& Library() { return library_; }

 private:
  engine::fsm::TemplateLibrary library_;
};

}  // namespace UI
