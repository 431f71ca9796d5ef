#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"
#include "engine/widgets/TextLabel.h"
#include "game/data/TalentData.h"
#include "game/flow/StartCard.h"

// The talent screen at a run's start: ten talent cards, the count of marked ones and the tier
// pictures. It only shows what the controller's talent operations hand it; a standard window over
// a dimming layer.
class StartManger : public engine::Behaviour {
 public:
  using Talents = engine::OrderedMap<int, Data::TalentData::Index>;
  using Marks = engine::OrderedMap<int, bool>;

  std::vector<engine::Ref<StartCard>> cards;
  // Tier pictures, index tier - 1 (a missing picture is held as no sprite).
  std::vector<std::shared_ptr<const engine::Sprite>> cardsRank;
  engine::Ref<engine::GameObject> overLayer;
  engine::Ref<engine::TextLabel> selectCount;

  // Card i shows the i-th talent: name, description, tier picture, check mark when active.
  void Refresh(const Talents& talents);
  // Card i shows its check mark exactly when the i-th value is true.
  void Refresh(const Marks& marks);
  void SetSelectCount(int n);
  void Open();
  void Close();

  // The caption for n marked cards.
  static std::string SelectCountText(int n);

 private:
  StartCard* Card(std::size_t i) const { return i < cards.size() ? cards[i].Get() : nullptr; }
};
