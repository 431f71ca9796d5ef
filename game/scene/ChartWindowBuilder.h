#pragma once
#include "engine/core/GameObject.h"

class ChartWindow;
class BuildWindow;

// Builds the town's two dialogue windows on the canvas, each with its dimming layer
// ("<name>OverLayer") and starting hidden: "ChartWindow" (infoText with its typewriter, btnList,
// the name plates leftNameObject/rightNameObject with leftName/rightName, the portraits leftImage
// and rightImage, figureImage and addAttr) and "BuildWindow" (nameText, infoText, btnList). It
// registers the templates the stories make at run time: the option button "TownChatButton"
// (buttonInfoText, buttonPower with buttonPowerText, selfBtn) and the story host "TownFsmPf".
class ChartWindowBuilder {
 public:
  static void RegisterTemplates();
  static ChartWindow& Build(engine::GameObject& canvas);
  static BuildWindow& BuildSecond(engine::GameObject& canvas);
};
