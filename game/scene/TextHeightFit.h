#pragma once
#include <string_view>

#include "engine/core/Behaviour.h"

// Makes the text label on its object as tall as its text needs, in every interface pass, so a
// layout column gives a long message its room and a short one no more than `minHeight`. The
// height is a generous estimate (a full-width character per em, half that for ASCII, wrapped to
// the label's width), since the game does not measure the font.
class TextHeightFit : public engine::Behaviour {
 public:
  float minHeight = 0;

  void OnInterfacePass() override;
  // The height `text` (colour tags left out) takes at `fontSize` wrapped to `width`.
  static float Estimate(std::string_view text, float width, float fontSize);
};
