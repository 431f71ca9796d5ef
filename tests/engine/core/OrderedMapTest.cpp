/*
 * Checks a map that finds values by key but enumerates them in the order they were added. The
 * tests cover the ways of adding, which differ on a key already present: TryAdd refuses, Add
 * throws and Set replaces. They also cover lookups of absent keys and the independence of copies.
 */
#include "engine/core/OrderedMap.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Map = engine::OrderedMap<int, std::string>;

std::vector<int> Keys(const Map& m) {
  std::vector<int> keys;
  for (const auto& [k, v] : m) keys.push_back(k);
  return keys;
}

TEST(OrderedMap, EnumeratesInInsertionOrderNotKeyOrder) {
  Map m;
  for (int k : {30, 10, 20, -5}) EXPECT_TRUE(m.TryAdd(k, std::to_string(k)));
  EXPECT_EQ(Keys(m), (std::vector<int>{30, 10, 20, -5}));
  EXPECT_EQ(m.EntryAt(2).first, 20);
  EXPECT_EQ(m.At(-5), "-5");
}

TEST(OrderedMap, DuplicateKeysAreExplicit) {
  Map m{{1, "a"}, {2, "b"}};
  EXPECT_FALSE(m.TryAdd(1, "x"));
  EXPECT_EQ(m.At(1), "a");
  EXPECT_THROW(m.Add(2, "y"), std::invalid_argument);
  // A repeated key in the initializer list throws too; neither value wins silently.
  EXPECT_THROW(Map({{3, "a"}, {3, "b"}}), std::invalid_argument);

  m.Set(1, "replaced");  // in place: the order is kept
  m.Set(9, "new");
  // An absent key is appended, so 4 comes last in the order.
  m[4] = "four";
  EXPECT_EQ(m[2], "b");
  EXPECT_EQ(Keys(m), (std::vector<int>{1, 2, 9, 4}));
  EXPECT_EQ(m.At(1), "replaced");
  EXPECT_EQ(m.Size(), 4u);
}

TEST(OrderedMap, MissingKeysAndCopies) {
  Map m{{1, "a"}};
  EXPECT_FALSE(m.Contains(2));
  EXPECT_EQ(m.Find(2), nullptr);
  EXPECT_THROW(m.At(2), std::out_of_range);
  // With one entry, index 1 is just past the end.
  EXPECT_THROW(m.EntryAt(1), std::out_of_range);

  Map copy;
  copy = m;  // the copy keeps its own index
  copy.Set(1, "changed");
  copy.TryAdd(2, "b");
  EXPECT_EQ(m.At(1), "a");
  EXPECT_FALSE(m.Contains(2));
  EXPECT_EQ(copy.At(2), "b");
  m.Clear();
  EXPECT_TRUE(m.Empty());
  EXPECT_FALSE(m.Contains(1));
}

}  // namespace
