/*
 * Feeds text commands to a console bound to an engine's scene and loop, and checks what it prints.
 * Some tests build a small object tree, load the scene and run a script; the others try number
 * bounds, the help text and scripted random draws. The commands act on the same scene, loop, log
 * and random source that the tests can reach directly, so the real effect is checked beside the
 * printed text.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/console/Console.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/random/ScriptedSource.h"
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
  // Same rectangle as Covered and added after it, so this image lies on top and takes the click;
  // it needs no button for that.
  lid.SetRect(0, 400, 100, 100);
  lid.AddComponent<engine::Image>();
  auto& off = canvas.AddChild("Off");
  off.SetActive(false);
  e.GetScene().Load();

  std::ostringstream out;
  engine::Console console(e.GetScene(), e.GetLoop(), out);
  // The comment line and "frames 2" print nothing, and a failed command reports its error without
  // ending the script. The line after quit is there to prove that it is not run.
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
            "error: wait: expected a whole number from 0 to 86400000, got 'abc'\n"
            "error: unknown command 'jump'\n"
            "Canvas/Go [Image, Button] active clickable\n"
            "Canvas/Go/Label [TextLabel] active \"出发\"\n");
  EXPECT_EQ(field.GetComponent<engine::InputField>()->Text(), "GIFT2027");
  EXPECT_EQ(e.GetLoop().FrameCount(), 2u);  // nothing ran after quit
}

// Repeated names are told apart by their place, "[i]" from the second on, and the printed path
// is the one `click` and `tree` take back; a picture shows its path, a cut bar its fill.
TEST(Console, IndexedPathsReachRepeatedNamesAndTreeShowsPicturesAndFills) {
  engine::Engine e({});
  auto& list = e.GetScene().Root().AddChild("Canvas").AddChild("List");
  for (int i = 0; i < 3; ++i) {
    auto& card = list.AddChild("Card");
    // Rows are 100 apart and 90 high, so no card covers another: card 2 spans 200 to 290 and can
    // be clicked.
    card.SetRect(0, 100.0f * static_cast<float>(i), 100, 90);
    card.AddComponent<engine::Button>().AddListener([i] { engine::Log::Info("card {}", i); });
    // Only the middle card is inactive. It still counts in the numbering, so the last one stays
    // "Card[2]".
    card.SetActive(i != 1);
  }
  auto& iconObject = list.AddChild("Icon");
  iconObject.SetRect(200, 0, 100, 100);
  auto& icon = iconObject.AddComponent<engine::Image>();
  icon.spritePath = "UI/Goods/equip/weapon_1";
  icon.fillAmount = 0.5f;
  // The line break must come out escaped, so that each object keeps to one line of the tree.
  list.AddChild("Label").AddComponent<engine::TextLabel>().text = "一\r\n二";
  e.GetScene().Load();

  // "Card" and "Card[0]" name the same child. An index past the end, an empty one or one that is
  // not a number finds nothing rather than falling back to the first card. Icon is child 3 because
  // the three cards were added before it.
  struct Case {
    const char* path;
    engine::GameObject* want;
  } cases[] = {
      {"Canvas/List/Card", list.Child(0)},   {"Canvas/List/Card[0]", list.Child(0)},
      {"Canvas/List/Card[1]", list.Child(1)}, {"Canvas/List/Card[2]", list.Child(2)},
      {"Canvas/List/Card[3]", nullptr},       {"Canvas/List/Card[x]", nullptr},
      {"Canvas/List/Card[]", nullptr},        {"Canvas/List[0]/Icon", list.Child(3)},
  };
  for (const auto& c : cases) EXPECT_EQ(e.GetScene().Find(c.path), c.want) << c.path;

  std::ostringstream out;
  engine::Console console(e.GetScene(), e.GetLoop(), out);
  std::istringstream script("click Canvas/List/Card[2]\nlog\ntree Canvas/List\n");
  console.Run(script);
  EXPECT_EQ(out.str(),
            "clicked Canvas/List/Card[2]\n"
            "Log: card 2\n"
            "Canvas/List [] active\n"
            "Canvas/List/Card [Button] active clickable\n"
            "Canvas/List/Card[1] [Button] inactive\n"
            "Canvas/List/Card[2] [Button] active clickable\n"
            "Canvas/List/Icon [Image] active sprite=\"UI/Goods/equip/weapon_1\" fill=0.5000\n"
            "Canvas/List/Label [TextLabel] active \"一\\r\\n二\"\n");
}

// The music can be checked from a script: a source shows its clip, whether it plays, and its mute.
TEST(Console, TreeShowsAnAudioSourcesClipWhetherItPlaysAndItsMute) {
  engine::Engine e({});
  auto& audio = e.GetScene().Root().AddChild("Audio");
  auto& music = audio.AddChild("BGM").AddComponent<engine::AudioSource>();
  music.clip = "Audio/bgm_town";
  music.loop = true;
  music.Play();
  // A muted source still plays, so the tree prints "playing" and "muted" side by side.
  music.SetMute(true);
  auto& click = audio.AddChild("EFF").AddComponent<engine::AudioSource>();
  click.clip = "Audio/click";
  click.Play();  // a sound played once is over at once without a sound device
  // Has no clip, so the clip field is left out of its line.
  audio.AddChild("Idle").AddComponent<engine::AudioSource>();
  e.GetScene().Load();

  std::ostringstream out;
  engine::Console console(e.GetScene(), e.GetLoop(), out);
  console.Execute("tree Audio");
  EXPECT_EQ(out.str(),
            "Audio [] active\n"
            "Audio/BGM [AudioSource] active clip=\"Audio/bgm_town\" playing muted\n"
            "Audio/EFF [AudioSource] active clip=\"Audio/click\" stopped\n"
            "Audio/Idle [AudioSource] active stopped\n");
}

TEST(Console, FramesAndWaitTakeOnlyCountsARunCanDoAndNameTheBound) {
  engine::Engine e({});
  e.GetScene().Load();
  std::ostringstream out;
  engine::Console console(e.GetScene(), e.GetLoop(), out);
  struct Case {
    const char* line;
    const char* printed;
  };
  // A number above the bound gets the "at most" message, even one too long for a 64-bit integer. A
  // sign, a fraction or a missing argument gets "expected a whole number" instead. Zero is
  // accepted and prints nothing.
  for (const Case& c : {
           Case{"frames 4294967295", "error: frames: at most 10000000 frames at a time, got '4294967295'\n"},
           Case{"frames 10000001", "error: frames: at most 10000000 frames at a time, got '10000001'\n"},
           Case{"frames 99999999999999999999999",
                "error: frames: at most 10000000 frames at a time, got '99999999999999999999999'\n"},
           Case{"wait 99999999999", "error: wait: at most 86400000 ms at a time, got '99999999999'\n"},
           Case{"wait 86400001", "error: wait: at most 86400000 ms at a time, got '86400001'\n"},
           Case{"frames -1", "error: frames: expected a whole number from 0 to 10000000, got '-1'\n"},
           Case{"frames +3", "error: frames: expected a whole number from 0 to 10000000, got '+3'\n"},
           Case{"wait 1.5", "error: wait: expected a whole number from 0 to 86400000, got '1.5'\n"},
           Case{"frames", "error: frames: expected a whole number from 0 to 10000000, got ''\n"},
           Case{"frames 0", ""},
           Case{"wait 0", ""},
       }) {
    out.str("");
    // Execute returns true for a refused command as well, so only the printed text tells success
    // from failure.
    EXPECT_TRUE(console.Execute(c.line));
    EXPECT_EQ(out.str(), c.printed) << c.line;
    EXPECT_EQ(e.GetLoop().FrameCount(), 0u) << c.line;
  }
  console.Execute("frames 3");
  EXPECT_EQ(e.GetLoop().FrameCount(), 3u);
}

TEST(Console, HelpListsEveryCommandWithTheBounds) {
  engine::Engine e({});
  std::ostringstream out;
  engine::Console console(e.GetScene(), e.GetLoop(), out);
  console.Execute("help");
  const std::string help = out.str();
  // Looks for pieces of the text, so the wording may change as long as the commands and both
  // bounds stay named.
  for (const char* word : {"frames N", "wait MS", "click PATH", "type PATH TEXT", "tree [PATH]", "log", "draws N N", "help", "quit",
                           "10000000", "86400000"})
    EXPECT_NE(help.find(word), std::string::npos) << word << " missing from:\n" << help;
}

TEST(Console, DrawsScriptTheGamesRandomSourceUntilTurnedOff) {
  engine::Engine e({});
  std::ostringstream out;
  // Kept by address, to tell later whether the very same source is back in place.
  engine::RandomSource* game = &engine::Random::Source();
  {
    engine::Console console(e.GetScene(), e.GetLoop(), out);
    // A bad argument drops its whole line: 3 and -1 are not queued, so the line after it leaves 2
    // draws. "draws 7" adds to the queue instead of replacing it, giving 3, 990, 7.
    for (const char* line : {"draws", "draws 3 -1 x", "draws 3 990", "draws 7"}) console.Execute(line);
    EXPECT_EQ(out.str(), "draws off\nerror: draws: 'x' is not a whole number (nothing was queued)\ndraws left: 2\ndraws left: 3\n");
    EXPECT_EQ(engine::Random::Next(0, 5), 3);
    EXPECT_EQ(engine::Random::Next(0, 1000), 990);
    try {
      // The next scripted value is 7, while the range runs from 0 up to but not including 5. The
      // draw throws instead of bending the value to fit.
      engine::Random::Next(0, 5);
      FAIL() << "a scripted draw outside its range must fail";
    } catch (const std::logic_error& error) {
      EXPECT_STREQ(error.what(), "scripted draws: 7 lies outside [0, 5)");
    }
    EXPECT_THROW(engine::Random::Next(0, 5), std::logic_error) << "out of script";
    out.str("");
    console.Execute("draws");
    console.Execute("draws off");
    // An empty queue does not end scripting: the first command still answers "draws left: 0", and
    // only "draws off" brings the game's source back.
    EXPECT_EQ(out.str(), "draws left: 0\ndraws off\n");
    EXPECT_EQ(&engine::Random::Source(), game);
    // Leaves scripting on with a draw still queued, so the closing brace puts the console's
    // destructor to the test.
    console.Execute("draws 1");
  }
  // A console that ends while scripting puts the game's own draws back.
  EXPECT_EQ(&engine::Random::Source(), game);
}

}  // namespace
