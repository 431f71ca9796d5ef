#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/TextLabel.h"
#include "game/events/AdEvents.h"
#include "game/state/EquipSave.h"
#include "game/state/SaveCache.h"
#include "game/state/StackSave.h"

class UIManager;

namespace UI {

// The expedition's result window, opened by a way home: the layer's picture, caption, name and
// depth, the return power gathered, the way's text, and one card per entry of both bags with a
// mark on each entry the way loses. A reward video may still keep the lost entries. Its confirm
// (bound in the scene) returns to town. A standard window over a dimming layer.
class AbyssEndWindow : public engine::Behaviour {
 public:
  static constexpr const char* logTag = "AbyssEndWindow";

  engine::Ref<engine::Image> background;
  engine::Ref<engine::GameObject> overLayer;
  engine::Ref<UIManager> uiManager;
  // Holds the loot cards.
  engine::Ref<engine::GameObject> itemList;
  engine::Ref<engine::TextLabel> levelText;
  engine::Ref<engine::TextLabel> levelName;
  engine::Ref<engine::TextLabel> depthText;
  engine::Ref<engine::TextLabel> goPowerText;
  // The way home's text.
  engine::Ref<engine::TextLabel> desc;
  // Shown while the item bag is empty.
  engine::Ref<engine::TextLabel> noHaveMsg;
  // Offers a reward video to keep the lost entries; shown while something is lost.
  engine::Ref<engine::Button> recoverBtn;

  ~AbyssEndWindow() override;

  // The cards of both bags, in bag order, the lost ones marked; the no-loot message and the
  // recover button as the bags and losses ask. An entry whose id has no row gets no card.
  void RefreshItemList(const std::vector<Data::ItemData::ItemSave>& abyssItemSaves,
                       const std::vector<Data::ItemData::EquipSave>& abyssEquipSaves, const std::vector<int>& lostItem,
                       const std::vector<int>& lostEquip);
  // One cache per position of the bag; its row is null for an id the table lacks.
  static std::vector<Data::ItemData::ItemCache> RefItem(const std::vector<Data::ItemData::ItemSave>& list);
  static std::vector<Data::ItemData::EquipCache> RefEquip(const std::vector<Data::ItemData::EquipSave>& list);
  // Destroys every card.
  void Clear();
  void Open();
  // Input off and the closing animations where active, then Clear().
  void Close();
  // The keep-everything button: waits for the reward video's end and asks for the video.
  void OpenClearDropAD();
  // A verified video keeps everything: the loss lists emptied, the marks and the button gone.
  void GetClearDrop(const Event::Ad::AdPlayEndEvent& payload);
};

}  // namespace UI
