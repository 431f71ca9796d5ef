#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TextLabel.h"
#include "game/ui/ItemIcon.h"

namespace UI {

// The popup of a stackable item with one button: icon with frame and count, name, description.
// Its callers set the button's text and click listener themselves.
class PlayerConfirm : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> overLayer;
  engine::Ref<engine::TextLabel> itemNameText;
  engine::Ref<engine::TextLabel> descText;
  engine::Ref<engine::Button> button;
  engine::Ref<engine::TextLabel> buttonText;
  engine::Ref<ItemIcon> icon;

  // The icon under "UI/Goods/guwu/", "UI/Goods/foods/" or "UI/Goods/gift/". A quality without a
  // frame throws std::out_of_range.
  void SetItem(const std::string& itemName, const std::string& iconPath, int quality, int quantity,
               const std::string& desc);
  void SetFood(const std::string& itemName, const std::string& iconPath, int quality, int quantity,
               const std::string& desc);
  void SetGift(const std::string& itemName, const std::string& iconPath, int quality, int quantity,
               const std::string& desc);
  void SetButtonText(const std::string& desc);
  // Shows or hides the button.
  void IsUse(bool input);
  void Open();
  // Stops input at once and plays the closing animations.
  void Close();

 private:
  void Put(const std::string& folder, const std::string& itemName, const std::string& iconPath, int quality,
           int quantity, const std::string& desc);
};

}  // namespace UI
