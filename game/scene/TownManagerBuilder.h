#pragma once
#include "engine/core/GameObject.h"
#include "game/flow/TownManager.h"

class GameManager;
class UIManager;

// Builds the town screen on the canvas: the status labels, the day label, "下一天" (child
// "nextDayBtn", passing one day), the energy-ad button "addEnergyBtn", "属性加点" (child
// "addPointBtn"), "设置" (child "settingBtn", the settings window), and the map "mapButton" with
// the district buttons 居民区, 集市, 学校, 探窟协会, 深渊 and 广场 in the order the days switch them
// on (each with a marker "point" for an unvisited place, except 广场; 深渊 opens the layer
// picker). The screen starts hidden.
class TownManagerBuilder {
 public:
  static TownManager& Build(engine::GameObject& canvas, UIManager& ui, GameManager& gm);
};
