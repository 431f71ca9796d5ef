#pragma once
#include "engine/core/GameObject.h"
#include "game/windows/ItemInfoWindow.h"
#include "game/windows/PlayerConfirm.h"
#include "game/windows/PlayerEquipConfirm.h"
#include "game/windows/PlayerMoreConfirm.h"

// Builds the one instance of each item popup over the canvas (each with its dimming layer, all
// starting hidden) and registers the attribute line template "EquipEntryCard".
class ItemPopupsBuilder {
 public:
  struct Popups {
    UI::ItemInfoWindow& itemInfo;
    UI::PlayerConfirm& confirm;
    UI::PlayerEquipConfirm& equipConfirm;
    UI::PlayerMoreConfirm& moreConfirm;
  };
  static void RegisterTemplates();
  static Popups Build(engine::GameObject& canvas);
};
