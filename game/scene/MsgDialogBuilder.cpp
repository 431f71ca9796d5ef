#include "game/scene/MsgDialogBuilder.h"

#include "game/scene/UiParts.h"

UI::MsgDialog& MsgDialogBuilder::Build(engine::GameObject& canvas) {
  auto& toast = UiParts::LayeredWindow<UI::MsgDialog>(canvas, "MsgDialog", {140, 760, 800, 400});
  engine::GameObject& panel = toast.Owner();
  toast.msgText0 = &UiParts::Label(panel, "msgText0", "", {40, 40, 720, 100}, 44);
  toast.msgText1 = &UiParts::Label(panel, "msgText1", "", {40, 150, 720, 100}, 44);
  toast.msgText2 = &UiParts::Label(panel, "msgText2", "", {40, 260, 720, 100}, 44);
  toast.msgText1->Owner().SetActive(false);
  toast.msgText2->Owner().SetActive(false);
  UiParts::StartHiddenWithLayer(toast, true);
  return toast;
}
