#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/widgets/TextLabel.h"
#include "game/events/PlayerEvents.h"
#include "game/state/AttrValue.h"

class GameManager;
class TownManager;
class AddPointManager;
namespace UI {
class Abyss;
class GiftAndFoodShop;
class ItemInfoWindow;
class MsgDialog;
class SettingWindow;
namespace Refining {
class RefiningWindow;
}
}  // namespace UI

// The window manager on the game-flow controller's object: it writes the status texts, opens and
// closes the town's district windows and offers the window forms to buttons of the scene.
class UIManager : public engine::Behaviour {
 public:
  engine::Ref<engine::TextLabel> version;
  // The five district windows of the town and the dimming layer behind them.
  engine::Ref<engine::GameObject> 居民区;
  engine::Ref<engine::GameObject> 集市;
  engine::Ref<engine::GameObject> 学校;
  engine::Ref<engine::GameObject> 广场;
  engine::Ref<engine::GameObject> 探窟协会;
  engine::Ref<engine::GameObject> 小镇屏蔽图层;
  // Containers of the story cards of 居民区, 集市, 学校, 探窟协会 and 广场, in that order.
  engine::Ref<engine::GameObject> conent1;
  engine::Ref<engine::GameObject> conent2;
  engine::Ref<engine::GameObject> conent3;
  engine::Ref<engine::GameObject> conent4;
  engine::Ref<engine::GameObject> content5;
  engine::Ref<engine::GameObject> chartWindow;
  engine::Ref<engine::GameObject> buildWindow;
  engine::Ref<TownManager> townManager;
  engine::Ref<AddPointManager> addPointManager;
  engine::Ref<GameManager> gameManager;
  engine::Ref<UI::Abyss> abyssManager;
  engine::Ref<UI::SettingWindow> settingWindow;
  engine::Ref<UI::ItemInfoWindow> itemInfoWindow;
  engine::Ref<UI::GiftAndFoodShop> giftAndFoodShopWindow;
  engine::Ref<UI::Refining::RefiningWindow> refiningWindow;
  engine::Ref<UI::MsgDialog> msgDialog;
  // Hidden when the game is entered.
  engine::Ref<engine::GameObject> g;
  // The start menu.
  engine::Ref<engine::GameObject> main;

  ~UIManager() override;

  // Shows the version and starts following status refreshes.
  void OnFirstFrame() override;
  void EventRefreshPlayerState(const Event::Player::RefPlayerStatus& request);
  void RefreshPlayerState();
  // The point window's texts: the return power left, and per attribute its level with the points
  // added in this visit and the next point's cost.
  void RefreshAddPointWindow(const Data::AttrValue& points, int goPower);

  // The standard window's own half, the dimming layer's half, and the bare form.
  void OpenWindow(engine::GameObject& window);
  void CloseWindow(engine::GameObject& window);
  void FadeInWindow(engine::GameObject& layer);
  void FadeOutWindow(engine::GameObject& layer);
  void OpenObjWindow(engine::GameObject& object);
  void CloseObjWindow(engine::GameObject& object);

  // A district's window (EnumGroup::TownPlace) with the town's dimming layer behind it; the layer
  // follows for any value.
  void OpenWindowInScenes(int district);
  void CloseWindowInScenes(int district);

  // Opens the settings window, or closes it when open.
  void SettingWindow();

 private:
  engine::GameObject* DistrictWindow(int district) const;
};
