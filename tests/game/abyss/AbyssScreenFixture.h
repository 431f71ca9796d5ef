/*
 * Builds the expedition screen's widgets by hand on top of the battle fixture and points the
 * screen's fields at them, so that story and option code finds its parts without the full scene.
 * The content folder is created with the fixture object, before SetUp, and deleted at the end of
 * TearDown. In between, a test writes story files and table rows through the static helpers,
 * drives the screen, and reads back captions, card texts and log lines. Templates and quality
 * sprites live outside the fixture: templates are registered if absent, and the sprites are copied
 * first and put back afterwards.
 */
#pragma once
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "game/abyss/AbyssMsgCard.h"
#include "game/abyss/AbyssSelectButton.h"
#include "game/abyss/AbyssSpecialSelectButton.h"
#include "game/abyss/AbyssSpecialWindow.h"
#include "game/data/GlobalData.h"
#include "game/scene/ItemIconBuilder.h"
#include "game/scene/UiParts.h"
#include "game/story/AbyssFsmManager.h"
#include "tests/game/battle/BattleLoopFixture.h"

// The expedition screen with every part its stories drive: captions, bottom buttons, the story
// list, the two option windows and the templates of option buttons, loot icons and story hosts,
// over a content folder of its own where a test writes layer stories.
class AbyssScreenFixture : public BattleLoopFixture {
 protected:
  // The base SetUp must run first, since everything below hangs its parts on the screen that abyss
  // already points to.
  void SetUp() override {
    BattleLoopFixture::SetUp();
    RegisterTemplates();
    // The sprite map is global, so it is copied before the entries for qualities 1 to 6 are
    // replaced by empty ones. Without the copy the change would leak into later tests in the same
    // process.
    frames_ = Data::GlobalData::QualitySprite;
    for (int quality = 1; quality <= 6; ++quality) Data::GlobalData::QualitySprite.Set(quality, nullptr);
    engine::GameObject& screen = abyss->Owner();
    abyss->levelText = &UiParts::Label(screen, "levelText", "", {0, 0, 200, 40});
    abyss->levelName = &UiParts::Label(screen, "levelName", "", {0, 0, 200, 40});
    abyss->depthText = &UiParts::Label(screen, "depthText", "", {0, 0, 200, 40});
    abyss->backgroundImage = &screen.AddChild("backgroundImage").AddComponent<engine::Image>();
    abyss->bottomBtnLeft = &UiParts::CaptionedButton(screen, "bottomBtnLeft", "返回小镇", {0, 0, 100, 40});
    abyss->bottomBtnCenter = &UiParts::CaptionedButton(screen, "bottomBtnCenter", "继续探索", {0, 0, 100, 40});
    abyss->bottomBtnRight = &UiParts::CaptionedButton(screen, "bottomBtnRight", "探索周围", {0, 0, 100, 40});
    engine::GameObject& fast = screen.AddChild("battleSpeedUp");
    fast.SetActive(false);
    abyss->battleSpeedUp = &fast;
    abyss->FsmList = &screen.AddChild("FsmList");
    // The two option windows are placed beside the screen under its parent, not inside it, so the
    // screen must already have a parent here.
    engine::GameObject& canvas = *screen.Parent();
    abyss->abyssSpecialWindow = &OptionWindow(canvas, "AbyssSpecialWindow");
    abyss->cvAndDeadAbyssSpecialWindow = &OptionWindow(canvas, "CvAndDeadAbyssSpecialWindow");
  }
  // The sprites go back before the base is torn down, and the folder goes last, once the base has
  // finished with its own teardown.
  void TearDown() override {
    Data::GlobalData::QualitySprite = frames_;
    BattleLoopFixture::TearDown();
    std::filesystem::remove_all(dir);
  }

  // Each registration is skipped when the path already has a template, so calling this again, or
  // after another fixture has registered one, neither replaces nor doubles anything.
  static void RegisterTemplates() {
    auto& assets = engine::Assets::Current();
    // The tag carries the option type as an argument, so one lambda can serve both option classes.
    // The inner factory runs later and therefore captures path by value; the pointer stays valid
    // because the callers pass string literals.
    auto option = [&assets](const char* path, auto tag) {
      using Option = typename decltype(tag)::type;
      if (assets.HasTemplate(path)) return;
      assets.RegisterTemplate(path, [path](engine::GameObject& parent) -> engine::GameObject& {
        engine::Button& button = UiParts::CaptionedButton(parent, path, "", {0, 0, 200, 40});
        auto& o = button.Owner().AddComponent<Option>();
        o.selfBtn = &button;
        // This links the option to the label inside its own button, which is where Shown() reads
        // the caption.
        o.buttonInfoText = button.Owner().GetComponentInChildren<engine::TextLabel>(true);
        return button.Owner();
      });
    };
    option("AbyssChatButton", std::type_identity<UI::AbyssSelectButton>{});
    option("AbyssSpecialButton", std::type_identity<UI::AbyssSpecialSelectButton>{});
    if (!assets.HasTemplate("AbyssFsmPf"))
      assets.RegisterTemplate("AbyssFsmPf", [](engine::GameObject& parent) -> engine::GameObject& {
        engine::GameObject& host = parent.AddChild("AbyssFsmPf");
        host.AddComponent<AbyssFsmManager>();
        return host;
      });
    if (!assets.HasTemplate("ItemIcon"))
      assets.RegisterTemplate("ItemIcon", [](engine::GameObject& parent) -> engine::GameObject& {
        return ItemIconBuilder::Build(parent, "ItemIcon", {0, 0}).Owner();
      });
  }
  // Both windows get the same parts from here. The text and the button group are attached before
  // the window is put into its hidden starting state.
  static UI::AbyssSpecialWindow& OptionWindow(engine::GameObject& canvas, const std::string& name) {
    auto& window = UiParts::LayeredWindow<UI::AbyssSpecialWindow>(canvas, name, {0, 0, 800, 600});
    window.infoText = &UiParts::Label(window.Owner(), "infoText", "", {0, 0, 800, 300});
    window.buttonGroup = &window.Owner().AddChild("buttonGroup");
    UiParts::StartHiddenWithLayer(window);
    return window;
  }

  // Writes layer `layer`'s story: the states (JSON objects, comma separated), starting at "A".
  void Story(int layer, const std::string& states) const {
    // The states are pasted in unchecked, so the caller must supply valid JSON objects. Layer 2
    // goes to Plot/Abyss/AbyssLevel2.json, in the folder NewContent() made. The temporary stream
    // closes at the end of the statement, so the file is complete when this returns.
    std::ofstream(dir / ("Plot/Abyss/AbyssLevel" + std::to_string(layer) + ".json"))
        << R"({"host": "Abyss", "start": "A", "states": [)" << states << "]}";
  }
  // The display name is derived from the layer, so layer 1 gets "display1"; depth is the full
  // depth, shown as the second number in a text such as 20/100.
  static void Location(int layer, const std::string& name, int depth = 100) {
    Sys::JsReader::LocationTableList.Set(layer, {name, "display" + std::to_string(layer), "bg", depth});
  }
  static void Item(int id, const std::string& name, int quality = 1) {
    Data::ItemData::ItemTable row;
    row.Name = name;
    row.Quality = quality;
    row.Icon = "icon" + std::to_string(id);
    Sys::JsReader::ItemTables.Set(id, row);
  }

  // The visible captions of a list of option buttons.
  template <class Option>
  static std::vector<std::string> Shown(const engine::GameObject& list) {
    // Hidden children are skipped because option buttons are kept for reuse, so the child count
    // alone does not tell what the player sees. An active child must carry the given option type,
    // as its component is used without a check.
    std::vector<std::string> captions;
    for (std::size_t i = 0; i < list.ChildCount(); ++i)
      if (list.Child(i)->ActiveSelf()) captions.push_back(list.Child(i)->GetComponent<Option>()->buttonInfoText->text);
    return captions;
  }
  // Cards count from the oldest at 0. Neither the index nor the component is checked, so a test
  // should assert the number of cards first where it may be short.
  UI::AbyssMsgCard& CardAt(std::size_t i) const { return *abyss->msgList->Child(i)->GetComponent<UI::AbyssMsgCard>(); }
  std::string TextAt(std::size_t i) const { return CardAt(i).talkText->text; }
  bool Logged(engine::LogType type, const std::string& part) const { return sink->Contains(type, part); }

  // A content folder per test, with its story folder.
  static std::filesystem::path NewContent() {
    // The process id keeps test programs running side by side apart, and the test name keeps the
    // tests of one program apart. The name can be read here because the fixture object is built
    // while its test is already current.
    auto path = std::filesystem::temp_directory_path() /
                ("abyss-screen-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(path / "Plot/Abyss");
    return path;
  }
  std::filesystem::path dir = NewContent();
  // Must stay declared after dir, since members are initialised in declaration order and this one
  // is built from that path.
  engine::Assets content{dir};

 private:
  // Holds the sprite map as it was before SetUp, for TearDown to restore.
  engine::OrderedMap<int, Data::GlobalData::SpriteRef> frames_;
};
