#include <gtest/gtest.h>

#include <sstream>

#include "engine/Engine.h"
#include "engine/console/Console.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/TextLabel.h"

namespace {

TEST(Console, DrivesTheSceneAndPrintsStablePlainText) {
  engine::Engine e({});
  auto& canvas = e.GetScene().Root().AddChild("Canvas");
  auto& btn = canvas.AddChild("Go");
  btn.SetRect(0, 0, 300, 100);
  btn.AddComponent<engine::Image>();
  btn.AddComponent<engine::Button>().AddListener([] { engine::Log::Info("went"); });
  btn.AddChild("Label").AddComponent<engine::TextLabel>().text = "出发";
  auto& field = canvas.AddChild("Code");
  field.SetRect(0, 200, 300, 100);
  field.AddComponent<engine::InputField>();
  auto& covered = canvas.AddChild("Covered");
  covered.SetRect(0, 400, 100, 100);
  covered.AddComponent<engine::Button>();
  auto& lid = canvas.AddChild("Lid");
  lid.SetRect(0, 400, 100, 100);
  lid.AddComponent<engine::Image>();
  auto& off = canvas.AddChild("Off");
  off.SetActive(false);
  e.GetScene().Load();

  std::ostringstream out;
  engine::Console console(e.GetScene(), e.GetLoop(), out);
  std::istringstream script(
      "# a comment\n"
      "frames 2\n"
      "click Canvas/Go\n"
      "log\n"
      "type Canvas/Code GIFT2027\n"
      "click Canvas/Covered\n"
      "click Canvas/Nowhere\n"
      "click Canvas/Off\n"
      "wait abc\n"
      "jump\n"
      "tree Canvas/Go\n"
      "quit\n"
      "frames 1\n");
  console.Run(script);
  EXPECT_EQ(out.str(),
            "clicked Canvas/Go\n"
            "Log: went\n"
            "typed Canvas/Code\n"
            "error: click: 'Canvas/Covered' is covered by 'Canvas/Lid'\n"
            "error: click: no object at 'Canvas/Nowhere'\n"
            "error: click: 'Canvas/Off' is inactive\n"
            "error: wait: expected a whole number, got 'abc'\n"
            "error: unknown command 'jump'\n"
            "Canvas/Go [Image, Button] active clickable\n"
            "Canvas/Go/Label [TextLabel] active \"出发\"\n");
  EXPECT_EQ(field.GetComponent<engine::InputField>()->Text(), "GIFT2027");
  EXPECT_EQ(e.GetLoop().FrameCount(), 2u);  // nothing ran after quit
}

}  // namespace
