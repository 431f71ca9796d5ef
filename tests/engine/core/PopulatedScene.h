#pragma once
#include <string>

#include "engine/Engine.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/TextLabel.h"

// A busy scene of about 1,000 objects: ten windows of 99 items, each with a picture, a label, a
// behaviour that does a little work every frame and step, and a button on every third.
struct IdleWork : engine::Behaviour {
  float total = 0;
  int steps = 0;
  void OnFrame(float dt) override { total += dt; }
  void OnFixedStep() override { ++steps; }
};

inline void PopulateScene(engine::Engine& e) {
  auto& canvas = e.GetScene().Root().AddChild("Canvas");
  for (int w = 0; w < 10; ++w) {
    auto& window = canvas.AddChild("Window" + std::to_string(w));
    window.AddComponent<engine::CanvasGroup>();
    for (int i = 0; i < 99; ++i) {
      auto& o = window.AddChild("Item" + std::to_string(i));
      o.AddComponent<engine::Image>();
      o.AddComponent<engine::TextLabel>().text = "物品";
      if (i % 3 == 0) o.AddComponent<engine::Button>();
      o.AddComponent<IdleWork>();
    }
  }
  e.GetScene().Load();
  e.GetLoop().SetTargetFrameRate(240);
}
