#pragma once
#include <memory>
#include <string>

#include "engine/assets/Sprite.h"
#include "engine/core/OrderedMap.h"
#include "game/data/GlobalData.h"

// Six placeholder quality frames "UI/Quality/<q>" in place of the game's for the life of the
// object; the game's come back with its end.
class QualityFrames {
 public:
  QualityFrames() : saved_(Data::GlobalData::QualitySprite) {
    Data::GlobalData::QualitySprite.Clear();
    for (int q = 1; q <= 6; ++q) {
      auto frame = std::make_shared<engine::Sprite>();
      frame->path = "UI/Quality/" + std::to_string(q);
      Data::GlobalData::QualitySprite.Add(q, frame);
    }
  }
  ~QualityFrames() { Data::GlobalData::QualitySprite = saved_; }
  QualityFrames(const QualityFrames&) = delete;
  QualityFrames& operator=(const QualityFrames&) = delete;

 private:
  engine::OrderedMap<int, Data::GlobalData::SpriteRef> saved_;
};
