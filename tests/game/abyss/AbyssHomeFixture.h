/*
 * Prepares a running expedition on the full scene so that tests can send it home and check the
 * result. A test fills the screen's bags with Bags(), calls one of the ways home on Screen(), then
 * reads End() for the window and Inventory() or Equipment() for what reached the player. The save
 * data and the tables are static state shared with the game code, so SetUp writes them after the
 * base fixture's own set-up. The record of broadcasts is cleared last and holds only what the test
 * itself causes.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/widgets/Button.h"
#include "game/abyss/Abyss.h"
#include "game/abyss/AbyssEndWindow.h"
#include "game/events/AudioEvents.h"
#include "game/events/TownEvents.h"
#include "game/state/GameSavePlayer.h"
#include "game/ui/UIManager.h"
#include "tests/game/flow/DaysFixture.h"

// The whole scene after its start-up, on day 5 with the days' rows, an expedition on layer 1
// ("幽光林地", 20 of 100 metres) with items 3001 to 3006 and equipment 2001 to 2006 of quality 1 to 6
// in the tables, and what the return broadcasts recorded.
class AbyssHomeFixture : public DaysFixture {
 protected:
  // An id is its base plus its quality: 3006 is the item of quality 6, 2003 the equipment of
  // quality 3.
  static constexpr int FirstItem = 3000;
  static constexpr int FirstEquip = 2000;

  void SetUp() override {
    DaysFixture::SetUp();
    DayRows(0, 20);
    Data::GameSave::Player::Day = 5;
    Sys::JsReader::LocationTableList.Set(1, {"幽光林地", "display1", "bg", 100});
    for (int q = 1; q <= 6; ++q) {
      Data::ItemData::ItemTable item;
      item.Name = "物" + std::to_string(q);
      item.Quality = q;
      item.Icon = "i" + std::to_string(q);
      item.Desc = "物品" + std::to_string(q);
      Sys::JsReader::ItemTables.Set(FirstItem + q, item);
      Data::ItemData::EquipTable equip;
      equip.Name = "装" + std::to_string(q);
      equip.Quality = q;
      equip.Icon = "e" + std::to_string(q);
      equip.Desc = "装备" + std::to_string(q);
      Sys::JsReader::EquipTables.Set(FirstEquip + q, equip);
    }
    // The handlers are bound to the address of the member, so clearing it later by assignment
    // keeps them connected.
    EventManager::Register(&heard, &Heard::Town);
    EventManager::Register(&heard, &Heard::Music);
    // The position is written straight into the screen's fields instead of being reached by
    // playing a story.
    Screen()._nowLayer = 1;
    Screen()._nowLevel = 20;
    Screen()._backStatus = 1;
    Screen().Open();
    // Opening the screen broadcasts a town change of its own, which would otherwise come first in
    // every recorded list.
    heard = {};
  }

  struct Heard {
    std::vector<std::pair<bool, bool>> town;  // {in town, in the abyss}
    std::vector<int> music;
    void Town(const Event::Town::changeInTown& p) { town.emplace_back(p.Input, p.Abyss); }
    void Music(const Event::Audio::changeBGM& p) { music.push_back(p.BGM); }
  };

  UIManager& Ui() { return *e.GetScene().Find("GameManager")->GetComponent<UIManager>(); }
  UI::Abyss& Screen() { return *Ui().abyssManager; }
  UI::AbyssEndWindow& End() { return *Screen().abyssEndWindow; }
  void Click(const std::string& path) { e.GetScene().Find(path)->GetComponent<engine::Button>()->Click(); }
  // Item bag entries {id, count} and equipment ids.
  void Bags(const std::vector<std::pair<int, int>>& items, const std::vector<int>& equips = {}) {
    // Both bags are emptied first, so a second call replaces the contents. Leaving out the
    // equipment argument clears the equipment.
    Screen()._abyssBackpackItem.clear();
    for (const auto& [id, count] : items) Screen()._abyssBackpackItem.push_back({id, count});
    Screen()._abyssBackpackEquip.clear();
    for (int id : equips) {
      // Only the id is set; the piece's other fields keep their defaults.
      Data::ItemData::EquipSave piece;
      piece.ID = id;
      Screen()._abyssBackpackEquip.push_back(piece);
    }
  }
  // Gives one pair per stack in stored order, so comparing with a literal list checks the order as
  // well as the counts.
  static std::vector<std::pair<int, int>> Inventory() {
    std::vector<std::pair<int, int>> held;
    for (const auto& stack : Data::GameSave::Player::ItemList) held.emplace_back(stack->ID, stack->Quantity);
    return held;
  }
  static std::vector<int> Equipment() {
    std::vector<int> held;
    for (const auto& piece : Data::GameSave::Player::EquipList) held.push_back(piece->ID);
    return held;
  }

  Heard heard;
};
