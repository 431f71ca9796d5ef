#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/assets/Sprite.h"
#include "engine/core/Scene.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TextLabel.h"

// A busy window at the reference size (1080x1920), the drawing benchmark's and its test's: 200
// cards, each a picture, a framed placeholder (no picture file), a Chinese caption with a colour
// tag and a number, every tenth a bar, under faded canvas groups.
inline std::shared_ptr<const engine::Sprite> BusyWindowPicture() {
  auto s = std::make_shared<engine::Sprite>();
  s->path = "UI/Card/bg";
  s->width = s->height = 128;
  s->pixels.resize(128 * 128 * 4);
  for (int y = 0; y < 128; ++y)
    for (int x = 0; x < 128; ++x) {
      auto* p = &s->pixels[static_cast<std::size_t>((y * 128 + x) * 4)];
      p[0] = static_cast<std::uint8_t>(x * 2);
      p[1] = static_cast<std::uint8_t>(y * 2);
      p[2] = 160;
      p[3] = 255;
    }
  return s;
}

inline void BuildBusyWindow(engine::Scene& scene) {
  auto picture = BusyWindowPicture();
  engine::GameObject& window = scene.Root().AddChild("Window");
  window.AddComponent<engine::CanvasGroup>().alpha = 0.95f;
  window.AddComponent<engine::Image>().color = {0.2f, 0.2f, 0.25f, 1};
  for (int i = 0; i < 200; ++i) {
    engine::GameObject& card = window.AddChild("Card" + std::to_string(i));
    card.SetRect(static_cast<float>(20 + (i % 5) * 210), static_cast<float>(20 + (i / 5) * 47), 200, 45);
    if (i % 3 == 0) card.AddComponent<engine::CanvasGroup>().alpha = 0.7f;
    card.AddComponent<engine::Image>().SetSprite(picture);
    engine::GameObject& frame = card.AddChild("Frame");
    frame.SetRect(2, 2, 40, 40);
    auto& placeholder = frame.AddComponent<engine::Image>();
    placeholder.spritePath = "UI/Quality/" + std::to_string(i % 6 + 1);
    placeholder.color = {0.6f, 0.4f, 0.9f, 1};
    engine::GameObject& caption = card.AddChild("Caption");
    caption.SetRect(46, 0, 150, 45);
    auto& label = caption.AddComponent<engine::TextLabel>();
    label.text = "<color=#ffd700>传说</color>深渊长剑 x" + std::to_string(i);
    label.fontSize = 20;
    label.color = {1, 1, 1, 1};
    if (i % 10 == 0) {
      engine::GameObject& bar = card.AddChild("Bar");
      bar.SetRect(46, 38, 150, 6);
      bar.AddComponent<engine::Slider>().SetValue(0.6f);
    }
  }
}
