/*
 * Builds the town's shared dimming layer and one window per row of kDistricts. Each window gets a
 * title, a card container and a close button, and is then stored in the UIManager fields its row
 * names, which is how the manager reaches it later.
 */
#include "game/scene/DistrictWindowsBuilder.h"

#include "engine/widgets/LayoutGroup.h"
#include "game/data/EnumGroup.h"
#include "game/flow/GameManager.h"
#include "game/scene/TownCardsBuilder.h"
#include "game/scene/UiParts.h"
#include "game/ui/UIManager.h"

namespace {

using EnumGroup::TownPlace;

// Ties a place to its container name and, through pointers to members, to the two UIManager fields
// that receive the window and its container.
struct District {
  TownPlace place;
  const char* container;
  engine::Ref<engine::GameObject> UIManager::*window;
  engine::Ref<engine::GameObject> UIManager::*cards;
};

constexpr District kDistricts[] = {
    {TownPlace::居民区, "conent1", &UIManager::居民区, &UIManager::conent1},
    {TownPlace::集市, "conent2", &UIManager::集市, &UIManager::conent2},
    {TownPlace::学校, "conent3", &UIManager::学校, &UIManager::conent3},
    {TownPlace::探窟协会, "conent4", &UIManager::探窟协会, &UIManager::conent4},
    {TownPlace::广场, "content5", &UIManager::广场, &UIManager::content5},
};

void BuildDistrict(engine::GameObject& canvas, const District& d, UIManager& ui, GameManager& gm) {
  const int district = static_cast<int>(d.place);
  engine::GameObject& window = UiParts::Window(canvas, std::string(EnumGroup::NameOf(d.place)), {40, 200, 1000, 1640});
  UiParts::Label(window, "title", std::string(EnumGroup::NameOf(d.place)), {0, 20, 1000, 80}, 52);
  engine::GameObject& cards = window.AddChild(d.container);
  cards.SetRect(50, 110, 900, 1400);
  auto& column = cards.AddComponent<engine::LayoutGroup>();
  column.spacing = 10;
  column.controlChildSize = false;
  // The place number is captured by value, as it is a local of this call. Closing first shuts the
  // window in the manager, then ends the controller's selection.
  UiParts::CaptionedButton(window, "closeBtn", "关闭", {350, 1525, 300, 100}).AddListener([&ui, &gm, district] {
    ui.CloseWindowInScenes(district);
    gm.CloseSelect();
  });
  UiParts::StartHidden(window);
  ui.*d.window = &window;
  ui.*d.cards = &cards;
}

}  // namespace

void DistrictWindowsBuilder::Build(engine::GameObject& canvas, UIManager& ui, GameManager& gm) {
  TownCardsBuilder::RegisterTemplates();
  // Added before the windows so that they are drawn over it. All five share this layer, so each
  // window is hidden alone, without a layer of its own.
  engine::GameObject& layer = UiParts::Layer(canvas, "小镇屏蔽图层");
  UiParts::StartHidden(layer);
  ui.小镇屏蔽图层 = &layer;
  for (const District& d : kDistricts) BuildDistrict(canvas, d, ui, gm);
}
