#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/TextLabel.h"

// The small item picture of cards and popups: the item, its quality frame, an optional count and
// a row of refining stars.
class ItemIcon : public engine::Component {
 public:
  using Picture = std::shared_ptr<const engine::Sprite>;

  engine::Ref<engine::Image> itemBackgroundImage;
  engine::Ref<engine::Image> itemImage;
  engine::Ref<engine::TextLabel> itemQuantityText;
  engine::Ref<engine::Button> button;
  std::vector<engine::Ref<engine::Image>> starList;

  // The picture and the frame of its quality, without a count. A quality without a frame
  // (outside 1 to 6) throws std::out_of_range.
  void PutNew(Picture picture, int quality);
  void PutNew(Picture picture, int quality, int count);
  // The same with the picture at a path, which the icon keeps when no such file exists (the
  // placeholder is drawn and the path shows what was asked for).
  void PutNew(const std::string& path, int quality);
  void PutNew(const std::string& path, int quality, int count);
  // Shows the count label with n (it sets the count, whatever its name says).
  void SetQuality(int n);
  // Shows the first n stars and hides the rest.
  void SetStar(int n);

 private:
  void ShowCount(bool shown);
  // The quality's frame; throws std::out_of_range for a quality without one.
  void PutFrame(int quality);
};
