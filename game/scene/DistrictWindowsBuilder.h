#pragma once
#include "engine/core/GameObject.h"

class GameManager;
class UIManager;

// Builds the town's dimming layer "小镇屏蔽图层" and over it the five district windows 居民区,
// 集市, 学校, 广场 and 探窟协会, each with its story-card container (conent1 … conent4, content5)
// and its "closeBtn", and registers the town's card templates. Everything starts hidden.
class DistrictWindowsBuilder {
 public:
  static void Build(engine::GameObject& canvas, UIManager& ui, GameManager& gm);
};
