#pragma once
#include "engine/core/GameObject.h"
#include "game/scene/ItemPopupsBuilder.h"
#include "game/windows/RefiningWindow.h"

class UIManager;
namespace UI {
class LoadDataWindow;
}

// Builds the smithy "RefiningWindow" over its layer "RefiningWindowOverLayer" (the equipment and
// materials tabs, the card grid, the two slots, the star rows `beforeStar` and `afterStar` of six
// images each, the progress bar and texts, the refine button `refinedBtn`, the close button) and
// its quantity picker "ItemSelectWindow" over "ItemSelectWindowOverLayer" (`add`, `del`, `setMax`,
// `okButton`, a cancel button), all starting hidden.
class RefiningBuilder {
 public:
  static UI::Refining::RefiningWindow& Build(engine::GameObject& canvas, UIManager& ui);
  // The equipment popup and the busy overlay, made later (they lie above every window).
  static void Wire(UI::Refining::RefiningWindow& window, const ItemPopupsBuilder::Popups& popups,
                   UI::LoadDataWindow& busy);
};
