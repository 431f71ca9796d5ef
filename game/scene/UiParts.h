#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TextLabel.h"

// Small pieces the window builders put together: dimming layers, window panels, labels and
// captioned buttons, placed in the 1080x1920 portrait screen's pixels.
class UiParts {
 public:
  static constexpr engine::Color kDim{0, 0, 0, 0.6f};
  // Opaque: nothing below a window shows through it.
  static constexpr engine::Color kPanel{0.15f, 0.14f, 0.2f, 1};
  static constexpr engine::Color kButton{0.29f, 0.47f, 0.78f, 1};
  static constexpr engine::Color kText{1, 1, 1, 1};

  // A full-screen dark translucent picture that fades and stops presses to what lies below.
  static engine::GameObject& Layer(engine::GameObject& canvas, const std::string& name);
  // A window's panel: a picture with a canvas group and an animator.
  static engine::GameObject& Window(engine::GameObject& parent, const std::string& name, engine::Rect rect);
  static engine::TextLabel& Label(engine::GameObject& parent, const std::string& name, const std::string& text,
                                  engine::Rect rect, float fontSize = 40);
  // A picture loaded from the content folder (the panel colour stands in while it is missing); it
  // takes no presses.
  static engine::Image& Picture(engine::GameObject& parent, const std::string& name, const std::string& path,
                                engine::Rect rect, engine::Color color);
  // A picture to set later: the content's, or while it is missing (or no content is installed) an
  // empty stand-in under its path, drawn as the placeholder that names it.
  static std::shared_ptr<const engine::Sprite> Look(const std::string& path);
  // A button with its caption in a child label "Text".
  static engine::Button& CaptionedButton(engine::GameObject& parent, const std::string& name,
                                         const std::string& caption, engine::Rect rect);

  // The fights' speed switch "speedBtn" (战斗加速) running `press`, with its fast mark "battleSpeedUp"
  // in its top right corner, hidden; returns the mark.
  static engine::GameObject& SpeedSwitch(engine::GameObject& parent, engine::Rect rect, std::function<void()> press);

  // A slider `name` over a back picture, whose child "Fill" shows the value from the left.
  static engine::Slider& Gauge(engine::GameObject& parent, const std::string& name, engine::Rect rect,
                               engine::Color back, engine::Color fill);

  // An option button: a captioned button `name` carrying a T whose `selfBtn` is the button and
  // whose `buttonInfoText` is the caption, renamed "buttonInfoText".
  template <class T>
  static T& OptionButton(engine::GameObject& parent, const std::string& name, engine::Rect rect) {
    engine::Button& button = CaptionedButton(parent, name, "", rect);
    auto& option = button.Owner().template AddComponent<T>();
    option.selfBtn = &button;
    engine::GameObject* caption = button.Owner().FindChild("Text");
    caption->SetName("buttonInfoText");
    option.buttonInfoText = caption->template GetComponent<engine::TextLabel>();
    return option;
  }

  // A window component of class T on a panel named `name`, with its dimming layer "<name>OverLayer"
  // placed just before it and set as the window's `overLayer`.
  template <class T>
  static T& LayeredWindow(engine::GameObject& canvas, const std::string& name, engine::Rect rect) {
    engine::GameObject& layer = Layer(canvas, name + "OverLayer");
    T& window = Window(canvas, name, rect).template AddComponent<T>();
    window.overLayer = &layer;
    return window;
  }

  // A vertical scroll view `name` over a column "<list>" that grows with its children (a message
  // log); returns the column.
  static engine::GameObject& ScrollColumn(engine::GameObject& parent, const std::string& name, const std::string& list,
                                          engine::Rect rect, float spacing);

  // A window or layer that starts hidden: transparent and taking no input, and inactive unless
  // `staysActive` (for the forms that never activate it).
  static void StartHidden(engine::GameObject& object, bool staysActive = false);
  // A layered window and its layer, both starting hidden.
  template <class T>
  static void StartHiddenWithLayer(T& window, bool layerStaysActive = false) {
    StartHidden(*window.overLayer, layerStaysActive);
    StartHidden(window.Owner());
  }
};
