/*
 * Creates the basic interface objects that the screen builders combine. Each maker adds a named
 * child, sets its components and returns the part a caller needs next, such as a label, a button
 * or a scroll column. The larger pieces are made from the smaller ones: SpeedSwitch uses
 * CaptionedButton, which in turn uses Label. Child names matter, since other code finds parts by
 * them. Picture and Look also work without installed assets.
 */
#include "game/scene/UiParts.h"

#include <utility>

#include "engine/assets/Assets.h"
#include "engine/widgets/Animator.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/LayoutGroup.h"
#include "engine/widgets/ScrollView.h"

namespace {

void Place(engine::GameObject& o, engine::Rect r) { o.SetRect(r.x, r.y, r.w, r.h); }

}  // namespace

// No rectangle is set here, so the layer keeps the one a new child starts with.
engine::GameObject& UiParts::Layer(engine::GameObject& canvas, const std::string& name) {
  engine::GameObject& layer = canvas.AddChild(name);
  layer.AddComponent<engine::Image>().color = kDim;
  layer.AddComponent<engine::CanvasGroup>();
  layer.AddComponent<engine::Animator>();
  return layer;
}

engine::GameObject& UiParts::Window(engine::GameObject& parent, const std::string& name, engine::Rect rect) {
  engine::GameObject& window = parent.AddChild(name);
  Place(window, rect);
  window.AddComponent<engine::Image>().color = kPanel;
  window.AddComponent<engine::CanvasGroup>();
  window.AddComponent<engine::Animator>();
  return window;
}

engine::TextLabel& UiParts::Label(engine::GameObject& parent, const std::string& name, const std::string& text,
                                  engine::Rect rect, float fontSize) {
  engine::GameObject& o = parent.AddChild(name);
  Place(o, rect);
  auto& label = o.AddComponent<engine::TextLabel>();
  label.text = text;
  label.color = kText;
  label.fontSize = fontSize;
  return label;
}

// `color` is used as the missing-picture colour, not as a tint on a loaded sprite.
engine::Image& UiParts::Picture(engine::GameObject& parent, const std::string& name, const std::string& path,
                               engine::Rect rect, engine::Color color) {
  engine::GameObject& o = parent.AddChild(name);
  Place(o, rect);
  auto& image = o.AddComponent<engine::Image>();
  image.missingColor = color;
  // Keeps decorations such as dots and icons from swallowing presses meant for the button below.
  image.raycastTarget = false;
  // Without assets just the path is recorded and no load is tried.
  if (engine::Assets::HasCurrent()) image.SetSprite(path);
  else image.spritePath = path;
  return image;
}

std::shared_ptr<const engine::Sprite> UiParts::Look(const std::string& path) {
  return engine::Assets::HasCurrent() ? engine::Assets::Current().LoadSpriteOrStandIn(path)
                                      : engine::Assets::StandIn(path);
}

// Positions inside the button are relative to it: at a width of 200 the mark starts at 150 and
// ends at the right edge. The caller keeps the returned object to switch the mark on and off.
engine::GameObject& UiParts::SpeedSwitch(engine::GameObject& parent, engine::Rect rect, std::function<void()> press) {
  engine::Button& speed = CaptionedButton(parent, "speedBtn", "战斗加速", rect);
  speed.AddListener(std::move(press));
  auto& fast = Label(speed.Owner(), "battleSpeedUp", "快", {rect.w - 50, 0, 50, 40}, 30);
  fast.color = {1, 0.85f, 0.2f, 1};
  fast.Owner().SetActive(false);
  return fast.Owner();
}

engine::Button& UiParts::CaptionedButton(engine::GameObject& parent, const std::string& name,
                                         const std::string& caption, engine::Rect rect) {
  engine::GameObject& o = parent.AddChild(name);
  Place(o, rect);
  o.AddComponent<engine::Image>().color = kButton;
  auto& button = o.AddComponent<engine::Button>();
  // The caption fills the button. OptionButton finds this child by the name "Text" and does not
  // check the result, so renaming it here would break that template.
  Label(o, "Text", caption, {0, 0, rect.w, rect.h});
  return button;
}

engine::GameObject& UiParts::ScrollColumn(engine::GameObject& parent, const std::string& name, const std::string& list,
                                          engine::Rect rect, float spacing) {
  engine::GameObject& scroll = parent.AddChild(name);
  Place(scroll, rect);
  auto& view = scroll.AddComponent<engine::ScrollView>();
  engine::GameObject& content = scroll.AddChild(list);
  // The column starts as large as the view; `fitContent` then lets it follow its children, which
  // gives the view something to scroll.
  Place(content, {0, 0, rect.w, rect.h});
  auto& column = content.AddComponent<engine::LayoutGroup>();
  column.spacing = spacing;
  column.fitContent = true;
  view.content = &content;
  return content;
}

// Builds a back picture with a slider and a separate fill picture. The fill starts at 0, so the
// gauge is empty until the slider reports a value.
engine::Slider& UiParts::Gauge(engine::GameObject& parent, const std::string& name, engine::Rect rect,
                               engine::Color back, engine::Color fill) {
  engine::GameObject& bar = parent.AddChild(name);
  Place(bar, rect);
  bar.AddComponent<engine::Image>().color = back;
  auto& slider = bar.AddComponent<engine::Slider>();
  auto& image = bar.AddChild("Fill").AddComponent<engine::Image>();
  image.color = fill;
  // The back picture, on the slider's own object, still takes presses.
  image.raycastTarget = false;
  image.fillAmount = 0;
  // The fill follows the slider.
  engine::Ref<engine::Image> fillRef(&image);
  // The value is passed on unscaled: 0.25 fills a quarter. Assigning another `onValueChanged` to
  // the slider replaces this link and the fill stops following.
  slider.onValueChanged = [fillRef](float v) {
    if (fillRef) fillRef->fillAmount = v;
  };
  return slider;
}

// Adds a canvas group if the object lacks one, so it works on any object. Whoever shows the object
// must restore the group's three values as well as activate it.
void UiParts::StartHidden(engine::GameObject& object, bool staysActive) {
  auto& group = object.GetOrAddComponent<engine::CanvasGroup>();
  group.alpha = 0;
  group.interactable = false;
  group.blocksRaycasts = false;
  object.SetActive(staysActive);
}
