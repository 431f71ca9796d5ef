/*
 * Gives the item window tests a scene assembled by the builders, a folder of their own on disk,
 * and helpers for table rows and equipment pieces. The scene is put together by member
 * initialisers, each relying on those above it: the folder, the content, the UI manager, the
 * inventory, the popups and finally the wiring between them. SetUp then empties the saved state
 * and the tables, which are static and outlive a test, before it starts the scene. A test adds its
 * rows after that.
 */
#pragma once
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/widgets/CanvasGroup.h"
#include "game/data/GlobalData.h"
#include "game/data/JsReader.h"
#include "game/scene/ItemPopupsBuilder.h"
#include "game/scene/PlayerBackpackBuilder.h"
#include "game/state/GameSave.h"
#include "game/state/GameSavePlayer.h"
#include "game/ui/UIManager.h"
#include "game/windows/BackpackCard.h"
#include "tests/game/ui/UiFixture.h"
#include "tests/game/windows/QualityFrames.h"

// The inventory window and the four item popups as the scene builds them, over an empty content
// folder (every picture a placeholder), with six quality frames and an emptied inventory. Table
// rows are added per test.
class ItemWindowFixture : public UiFixture {
 protected:
  using Player = Data::GameSave::Player;

  void SetUp() override {
    UiFixture::SetUp();
    Data::GameSave::ClearForTests();
    Sys::JsReader::ClearForTests();
    frames_.emplace();
    // Starting comes last, so whatever runs then finds the emptied tables and the quality frames
    // in place.
    Start();
  }
  void TearDown() override {
    Data::GameSave::ClearForTests();
    Sys::JsReader::ClearForTests();
    frames_.reset();
    UiFixture::TearDown();
    std::filesystem::remove_all(dir);
  }

  static void EquipRow(int id, const std::string& name, int quality, int type = 10) {
    Data::ItemData::EquipTable row;
    row.Name = name;
    row.Quality = quality;
    row.EquipType = type;
    row.Icon = "weapon_" + std::to_string(id);
    Sys::JsReader::EquipTables.Set(id, row);
  }
  // No table row is needed to make a piece, which lets a test pass an id that the tables do not
  // know.
  static std::shared_ptr<Data::ItemData::EquipSave> Piece(int id, int stars = 0) {
    auto piece = std::make_shared<Data::ItemData::EquipSave>();
    piece->ID = id;
    piece->RefinedCount = stars;
    return piece;
  }
  // Serves gifts, food and materials alike, because their rows share these four fields. A test
  // that needs more fills its row itself.
  template <class Row>
  static void StackRow(engine::OrderedMap<int, Row>& table, int id, const std::string& name, int quality = 1) {
    Row row;
    row.Name = name;
    row.Quality = quality;
    row.Icon = "icon" + std::to_string(id);
    row.Desc = name + "的说明";
    table.Set(id, row);
  }

  // The card at position i of the grid.
  UI::BackpackCard& Card(std::size_t i) const {
    return *backpack.itemContent->Child(i)->GetComponent<UI::BackpackCard>();
  }
  std::size_t Cards() const { return backpack.itemContent->ChildCount(); }
  static bool Usable(const UI::BackpackCard& card) {
    const auto* group = card.Owner().GetComponent<engine::CanvasGroup>();
    return group->alpha == 1 && group->interactable && group->blocksRaycasts;
  }
  // This is not the opposite of Usable: both demand all three properties, so a card that is
  // invisible but still clickable fails either check.
  static bool Hidden(const UI::BackpackCard& card) {
    const auto* group = card.Owner().GetComponent<engine::CanvasGroup>();
    return group->alpha == 0 && !group->interactable && !group->blocksRaycasts;
  }

  // The process id and the test name keep the folders of tests running side by side apart.
  std::filesystem::path dir = [] {
    auto path = std::filesystem::temp_directory_path() /
                ("item-windows-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(path);
    return path;
  }();
  engine::Assets content{dir};
  UIManager& ui = canvas.AddChild("GameManager").AddComponent<UIManager>();
  UI::PlayerBackpack& backpack = PlayerBackpackBuilder::Build(canvas, ui);
  ItemPopupsBuilder::Popups popups = ItemPopupsBuilder::Build(canvas);
  UI::LoadDataWindow& busy = canvas.AddChild("LoadDataWindow").AddComponent<UI::LoadDataWindow>();
  // The value is of no interest; a member is used so that the wiring runs during construction,
  // once the popups and the busy window above exist.
  bool wired = [this] {
    PlayerBackpackBuilder::Wire(backpack, popups, busy);
    return true;
  }();

 private:
  std::optional<QualityFrames> frames_;
};
