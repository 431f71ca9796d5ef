#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TextLabel.h"

class UIManager;

namespace UI {

class LevelCard;

// The town's layer picker: a card per abyss layer, locked above the deepest layer reached, the
// deepest depth and a gauge of it against the whole abyss. A card's button starts an expedition
// on its layer.
class TownAbyss : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> abyssLevelContent;
  engine::Ref<UIManager> uiManager;
  engine::Ref<engine::GameObject> overLayer;
  engine::Ref<engine::TextLabel> depthText;
  engine::Ref<engine::Slider> depthScrollbar;

  // The cards made anew.
  void Init();
  void RefAbyssCard();
  void Open();
  void Close();

 private:
  // A card's button: click sound, a new expedition on the card's layer, the screen opened, the
  // picker closed.
  void StartLayer(const LevelCard& card);
};

}  // namespace UI
