/*
 * Shows a town dialogue: the speaker's side, the text and the options. SetLeft and SetRight each
 * show one side and hide the other through ShowSide, so the two speakers are not shown together,
 * and SetNone hides both. Whether the window is open is not stored but read from its canvas group.
 */
#include "game/story/ChartWindow.h"

#include <memory>

#include "engine/widgets/CanvasGroup.h"
#include "game/story/DialogueParts.h"
#include "game/ui/WindowForms.h"

using UI::WindowForms;

namespace {

// Shows or hides one side's name plate and portrait; without a picture path no portrait shows.
void ShowSide(engine::TextLabel* name, engine::GameObject* plate, engine::Image* image, bool shown,
              const std::string& nameInput, const std::string& avatar) {
  // A side being hidden keeps its old name text, so SetNone clears both names itself.
  if (name && shown) name->text = nameInput;
  if (plate) plate->SetActive(shown);
  if (image) {
    // Without a portrait the sprite is dropped as well as hidden, so the former speaker's picture
    // does not stay on the image.
    const bool portrait = shown && !avatar.empty();
    if (portrait)
      image->SetSprite(avatar);
    else
      image->SetSprite(std::shared_ptr<const engine::Sprite>{});
    image->Owner().SetActive(portrait);
  }
}

}  // namespace

bool ChartWindow::IsOpen() const {
  const auto* group = Owner().GetComponent<engine::CanvasGroup>();
  // A window without a canvas group counts as closed.
  return group && group->blocksRaycasts;
}

void ChartWindow::Open() {
  WindowForms::ActivateIfInactive(Owner());
  if (overLayer) {
    WindowForms::ActivateIfInactive(*overLayer);
    WindowForms::TakeInput(*overLayer, true);
    WindowForms::Play(*overLayer, "FadeIn");
  }
  WindowForms::TakeInput(Owner(), true);
  WindowForms::Play(Owner(), "FadeIn");
  // Every opening empties both names, so the speaker has to be set after Open; a name set before
  // it is lost.
  if (leftName) leftName->text.clear();
  if (rightName) rightName->text.clear();
}

void ChartWindow::Close() {
  // Input is given up before the fade-out starts, so the window no longer takes presses while it
  // is still fading.
  WindowForms::TakeInput(Owner(), false);
  WindowForms::Play(Owner(), "FadeOut");
  if (overLayer) {
    WindowForms::TakeInput(*overLayer, false);
    WindowForms::Play(*overLayer, "FadeOut");
  }
}

void ChartWindow::SetText(const std::string& desc) {
  DialogueParts::ShowText(infoText.Get(), btnList.Get(), desc);
}

UI::TownSelectButton& ChartWindow::SetButton(int index, int quantity, const std::string& text) {
  // Needs btnList to be set, while SetText also works without a list.
  return DialogueParts::Set(*btnList, index, quantity, text);
}

void ChartWindow::SetAddAttr(const std::string& input) {
  if (addAttr) addAttr->text = input;
}

void ChartWindow::ClearAddAttr() { SetAddAttr(""); }

void ChartWindow::SetLeft(const std::string& nameInput, const std::string& avatarInput) {
  ShowSide(leftName.Get(), leftNameObject.Get(), leftImage.Get(), true, nameInput, avatarInput);
  ShowSide(rightName.Get(), rightNameObject.Get(), rightImage.Get(), false, "", "");
}

void ChartWindow::SetRight(const std::string& nameInput, const std::string& avatarInput) {
  ShowSide(rightName.Get(), rightNameObject.Get(), rightImage.Get(), true, nameInput, avatarInput);
  ShowSide(leftName.Get(), leftNameObject.Get(), leftImage.Get(), false, "", "");
}

void ChartWindow::SetNone() {
  if (leftName) leftName->text.clear();
  if (rightName) rightName->text.clear();
  ShowSide(leftName.Get(), leftNameObject.Get(), leftImage.Get(), false, "", "");
  ShowSide(rightName.Get(), rightNameObject.Get(), rightImage.Get(), false, "", "");
}
