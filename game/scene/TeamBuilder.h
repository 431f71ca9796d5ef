#pragma once
#include "engine/core/GameObject.h"
#include "game/scene/ItemPopupsBuilder.h"
#include "game/windows/Team.h"
#include "game/windows/TeamEquip.h"
#include "game/windows/TeamGive.h"

namespace UI {
class LoadDataWindow;
class MsgDialog;
class TalentInfoWindow;
}

// Builds the party window "Team" over its layer "TeamOverLayer" (portrait, texts, attribute
// labels, the four slot icons, the partner buttons, the avatar strip avatar0 to avatar4, the help
// tip) and its pickers "TeamGive" and "TeamEquip", all starting hidden, and registers the stack card
// template "OfficeCard".
class TeamBuilder {
 public:
  struct Windows {
    UI::Team& team;
    UI::TeamGive& give;
    UI::TeamEquip& equip;
  };
  static void RegisterTemplates();
  static Windows Build(engine::GameObject& canvas);
  // The popups, the toast and the busy overlay, made later (they lie above every window), and the
  // talent info window of the run's start.
  struct Later {
    const ItemPopupsBuilder::Popups& popups;
    UI::LoadDataWindow& busy;
    UI::MsgDialog& toast;
    UI::TalentInfoWindow& talentInfo;
  };
  static void Wire(const Windows& windows, const Later& later);
};
