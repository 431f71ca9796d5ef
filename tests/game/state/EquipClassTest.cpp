// The four equipment slots: moving pieces in and out, and the sums of what is worn.
#include <gtest/gtest.h>

#include "game/state/EquipClass.h"
#include "tests/game/state/StateFixture.h"

namespace {

using Battle::BattleAttr;
using EquipType = EnumGroup::Equip;
using Piece = Data::EquipClass::Piece;

// Pieces are shared pointers, so the tests can check that the very same object moves in and out of
// a slot, not an equal copy.
Piece Make(int id, Data::ItemData::EquipSave::AttrValues attr, Data::ItemData::EquipSave::AttrValues refined = {}) {
  auto piece = std::make_shared<Data::ItemData::EquipSave>();
  piece->ID = id;
  piece->Attr = std::move(attr);
  piece->Refined = std::move(refined);
  return piece;
}

// The fixture gives the IDs 1, 2 and 3 an empty table row. A piece with another ID can be worn,
// but it counts as one whose row is gone.
class EquipClassTest : public StateFixture {
 protected:
  void SetUp() override {
    StateFixture::SetUp();
    for (int id : {1, 2, 3}) Sys::JsReader::EquipTables.Set(id, {});
  }
  Data::EquipClass slots;
  // It starts as a real piece, so the checks for null prove that a call clears its output when the
  // slot is empty.
  Piece now = Make(0, {});
};

TEST_F(EquipClassTest, WearingReplacingAndTakingOff) {
  for (EquipType type : {EquipType::头盔, EquipType::武器, EquipType::盔甲, EquipType::饰品}) {
    EXPECT_FALSE(slots.当前槽位装备(type, now));
    EXPECT_EQ(now, nullptr);
  }
  EXPECT_EQ(slots.获取所有已装备的属性值(BattleAttr::HP), 0);

  Piece a = Make(1, {}), b = Make(2, {});
  // The result tells whether a piece was replaced, not whether the new one was put on. For an
  // empty slot it is false and the output is null.
  EXPECT_FALSE(slots.装备(EquipType::武器, a, now));
  EXPECT_EQ(now, nullptr);
  EXPECT_TRUE(slots.装备(EquipType::武器, b, now));
  EXPECT_EQ(now, a);
  EXPECT_EQ(slots.Equipped[1], b);  // the weapon is slot 1
  EXPECT_TRUE(slots.当前槽位装备(EquipType::武器, now));
  EXPECT_EQ(now, b);

  EXPECT_FALSE(slots.卸下(EquipType::头盔, now));
  EXPECT_EQ(now, nullptr);
  EXPECT_TRUE(slots.卸下(EquipType::武器, now));
  EXPECT_EQ(now, b);
  EXPECT_EQ(slots.当前槽位装备(EquipType::武器), nullptr);

  // A type that addresses no slot changes nothing.
  EXPECT_FALSE(slots.装备(EquipType::Nil, a, now));
  EXPECT_EQ(now, nullptr);
  // The value 14 lies outside the slots and is turned away like Nil, before it can be used as an
  // index.
  EXPECT_FALSE(slots.装备(static_cast<EquipType>(14), a, now));
  EXPECT_EQ(slots.当前槽位装备(EquipType::Nil), nullptr);
  EXPECT_FALSE(slots.卸下(EquipType::Nil, now));
  for (const Piece& slot : slots.Equipped) EXPECT_EQ(slot, nullptr);
}

TEST_F(EquipClassTest, SumsCountOwnAndRefinedValuesOfPiecesWithARow) {
  slots.装备(EquipType::盔甲, Make(1, {{BattleAttr::HP, 30}, {BattleAttr::DF, 2}}, {{BattleAttr::HP, 5}}), now);
  slots.装备(EquipType::头盔, Make(2, {{BattleAttr::HP, 10}}), now);
  slots.装备(EquipType::饰品, Make(77, {{BattleAttr::HP, 1000}}), now);  // its row was removed
  // 30 of its own and 5 refined from the armour, plus 10 from the helmet, make 45. The 1000 of
  // piece 77 is left out because it has no row.
  EXPECT_EQ(slots.获取所有已装备的属性值(BattleAttr::HP), 45);
  EXPECT_EQ(slots.获取所有已装备的属性值(BattleAttr::DF), 2);
  EXPECT_EQ(slots.获取所有已装备的属性值(BattleAttr::AP), 0);
  EXPECT_NE(slots.当前槽位装备(EquipType::饰品), nullptr);  // it stays worn

  // Emptying hands the old pieces back in slot order, helmet first and accessory last, so the
  // caller can still store them.
  Data::EquipClass::Slots old = slots.清空装备();
  EXPECT_EQ(old[0]->ID, 2);
  EXPECT_EQ(old[3]->ID, 77);
  for (const Piece& slot : slots.Equipped) EXPECT_EQ(slot, nullptr);
}

TEST_F(EquipClassTest, SlotsAreStoredAsFourWithEmptyOnesAsNull) {
  slots.装备(EquipType::饰品, Make(3, {{BattleAttr::SS, 0.25}}), now);
  nlohmann::json j = slots;
  EXPECT_EQ(j["Equipped"].size(), 4u);
  EXPECT_EQ(j["Equipped"][0], nullptr);
  EXPECT_EQ(j["Equipped"][3]["ID"], 3);
  auto back = j.get<Data::EquipClass>();
  EXPECT_EQ(back.Equipped[0], nullptr);
  // Loading makes new objects, so the contents are compared and not the pointers.
  EXPECT_EQ(*back.Equipped[3], *slots.Equipped[3]);

  // A list of three throws and is not filled up, since the missing slot could not be told from the
  // position of the others.
  j["Equipped"].erase(0);
  EXPECT_THROW(j.get<Data::EquipClass>(), nlohmann::json::type_error);
}

}  // namespace
