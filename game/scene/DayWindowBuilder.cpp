/*
 * Builds the window that tells the day's text and carries two buttons of the same make. The local
 * Build creates a button with its extra parts and hands them back as a DayButton, and the public
 * Build copies those into the window's fields, binds the first button to the controller and hides
 * the window with its layer.
 */
#include "game/scene/DayWindowBuilder.h"

#include <string>

#include "engine/widgets/Typewriter.h"
#include "game/flow/GameManager.h"
#include "game/scene/UiParts.h"

namespace {

struct DayButton {
  engine::Button* button;
  engine::TextLabel* info;
  engine::GameObject* go;
  engine::TextLabel* text;
};

DayButton Build(engine::GameObject& panel, const std::string& name, engine::Rect rect) {
  engine::Button& button = UiParts::CaptionedButton(panel, name, "", rect);
  engine::GameObject& o = button.Owner();
  DayButton parts{&button, o.FindChild("Text")->GetComponent<engine::TextLabel>(), nullptr, nullptr};
  parts.info->Owner().SetName(name + "infoText");
  parts.go = &o.AddChild(name + "go");
  // The extra object sits inside the button's right end with a margin of 10 above and below: in a
  // 500 by 120 button it starts at x 380 and measures 100 by 100.
  parts.go->SetRect(rect.w - 120, 10, 100, rect.h - 20);
  parts.text = &UiParts::Label(*parts.go, name + "Text", "", {0, 0, 100, rect.h - 20}, 30);
  return parts;
}

}  // namespace

UI::DayWindow& DayWindowBuilder::Build(engine::GameObject& canvas, GameManager& gm) {
  auto& window = UiParts::LayeredWindow<UI::DayWindow>(canvas, "DayWindow", {90, 460, 900, 1000});
  engine::GameObject& panel = window.Owner();
  window.nameText = &UiParts::Label(panel, "nameText", "时间流逝", {0, 30, 900, 90}, 52);
  auto& info = UiParts::Label(panel, "infoText", "", {50, 150, 800, 640}, 36);
  info.align = engine::TextAlign::TopLeft;
  info.Owner().AddComponent<engine::Typewriter>();
  window.infoText = &info;
  // The leading :: is needed: inside this member function a plain Build would find the class's own
  // Build. Both buttons get the same rectangle and so lie on top of each other.
  DayButton one = ::Build(panel, "button1", {200, 830, 500, 120});
  DayButton two = ::Build(panel, "button2", {200, 830, 500, 120});
  window.button1 = one.button;
  window.button1infoText = one.info;
  window.button1go = one.go;
  window.button1Text = one.text;
  window.button2 = two.button;
  window.button2infoText = two.info;
  window.button2go = two.go;
  window.button2Text = two.text;
  one.button->AddListener([&gm] { gm.DayButton1(); });
  window.OnlyContinue();
  UiParts::StartHiddenWithLayer(window);
  return window;
}
