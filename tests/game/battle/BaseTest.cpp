/*
 * Checks that battle attributes are found by number, member name and display name, and that the
 * two display-name tables keep the same order.
 */
#include "game/battle/Base.h"

#include <gtest/gtest.h>

namespace {

using Battle::Base;
using A = Battle::BattleAttr;

TEST(BattleBase, LookUps) {
  EXPECT_EQ(Base::Get(2024), A::MaxHP);
  EXPECT_EQ(Base::Get(2000), A::PH);
  // A lookup that finds nothing answers None and does not fail.
  EXPECT_EQ(Base::Get(1999), A::None);
  EXPECT_EQ(Base::Get(0), A::None);
  EXPECT_EQ(Base::Get("MaxHP"), A::MaxHP);
  EXPECT_EQ(Base::Get("GoPower"), A::GoPower);
  EXPECT_EQ(Base::Get("2024"), A::None);  // a number is no member name
  // Member names must match exactly, in case and in spaces.
  EXPECT_EQ(Base::Get("ap"), A::None);
  EXPECT_EQ(Base::Get(" AP"), A::None);
  EXPECT_EQ(Base::GetFromName("攻击力"), A::AP);
  EXPECT_EQ(Base::GetFromName("先攻"), A::SP);
  EXPECT_EQ(Base::GetFromName("当前生命值"), A::HP);
  EXPECT_EQ(Base::GetFromName("生命值"), A::None);  // that is the sentence form only
  EXPECT_EQ(Base::GetFromName("AP"), A::None);
}

TEST(BattleBase, DisplayNames) {
  ASSERT_EQ(Base::AttrName.Size(), 26u);
  ASSERT_EQ(Base::AttrCopyName.Size(), 26u);
  for (std::size_t i = 0; i < Base::AttrName.Size(); ++i) {
    const auto& [attr, name] = Base::AttrName.EntryAt(i);
    EXPECT_EQ(Base::AttrCopyName.EntryAt(i).first, attr);
    // The tables differ in one entry only: HP is 当前生命值 in AttrName and 生命值 in AttrCopyName.
    EXPECT_EQ(Base::AttrCopyName.EntryAt(i).second, attr == A::HP ? "生命值" : name);
  }
  EXPECT_EQ(Base::AttrName.EntryAt(0).second, "空值");
  EXPECT_EQ(Base::AttrName.EntryAt(25).first, A::MaxHP);
}

}  // namespace
