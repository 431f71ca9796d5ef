/*
 * Exercises a doubly linked list whose positions count from 1, with a head node at 0 that holds no
 * element. After inserts and deletes, the tests compare the whole chain and then append once more,
 * because a wrong last node may show only at the next Add. Positions out of range must leave the
 * list as it was.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/data/DBLinkList.h"

namespace {

using List = Data::DBLinkList<std::string>;

// The elements read forwards through Next and backwards from the last node through Prev; both must
// agree, and the last node must be the one after which Add appends.
std::vector<std::string> Elements(const List& list) {
  std::vector<std::string> forward;
  // Starts at the head, so on an empty list the loop doesn't run and last is still node 0, which
  // is also the node at length 0.
  const List::Node* last = list.GetNode(0);
  for (const List::Node* n = last->Next.get(); n != nullptr; n = n->Next.get()) {
    // Checking every Prev against the node just left proves the backward chain without a second
    // walk.
    EXPECT_EQ(n->Prev, last);
    forward.push_back(n->Data);
    last = n;
  }
  EXPECT_EQ(static_cast<int>(forward.size()), list.GetLength());
  EXPECT_EQ(last, list.GetNode(list.GetLength()));
  return forward;
}

void Fill(List& list, const std::vector<std::string>& items) {
  for (const std::string& s : items) list.Add(s);
}

TEST(DBLinkList, ReadsByPosition) {
  List list;
  Fill(list, {"a", "b", "c"});
  EXPECT_EQ(list.GetElem(1), "a");
  EXPECT_EQ(list[3], "c");
  // GetPos counts from 0 but GetElem from 1: "c" is at 2 here and is read with 3. Code that passes
  // one result to the other must add 1.
  EXPECT_EQ(list.GetPos("a"), 0);
  EXPECT_EQ(list.GetPos("c"), 2);
  EXPECT_EQ(list.GetPos("x"), -1);
  // A bad position gives an empty string, which can't be told from a stored empty element.
  for (int bad : {0, -1, 4}) EXPECT_EQ(list.GetElem(bad), "") << bad;
  // The result is 0 for valid and -1 for invalid, so it must not be tested like a bool.
  EXPECT_EQ(list.IsIndexValid(3), 0);
  EXPECT_EQ(list.IsIndexValid(4), -1);
  EXPECT_EQ(list.IsIndexValid(-1), -1);
  EXPECT_EQ(list.GetNode(4), nullptr);  // past the end: no node instead of a fault
  EXPECT_EQ(list.GetNode(-1), nullptr);
  EXPECT_EQ(List().GetPos(""), -1);  // the head's empty value is not an element
}

// If post is true, x goes behind the position through AddPost, otherwise in front of it through
// AddPre.
struct InsertCase {
  const char* name;
  std::vector<std::string> start;
  bool post;
  int index;
  std::vector<std::string> result;
};

// With a, b, both AddPost at 1 and AddPre at 2 give a, x, b. Position 0 means the front for both,
// even on an empty list. AddPre at 1 needs an existing first element, so on an empty list it does
// nothing.
TEST(DBLinkList, InsertsBeforeAndAfterPositions) {
  const std::vector<InsertCase> cases = {
      {"post 0 on empty", {}, true, 0, {"x"}},
      {"post 0", {"a", "b"}, true, 0, {"x", "a", "b"}},
      {"post middle", {"a", "b"}, true, 1, {"a", "x", "b"}},
      {"post last", {"a", "b"}, true, 2, {"a", "b", "x"}},
      {"post past the end", {"a", "b"}, true, 3, {"a", "b"}},
      {"post negative", {"a"}, true, -1, {"a"}},
      {"pre 1 on empty does nothing", {}, false, 1, {}},
      {"pre 0 on empty", {}, false, 0, {"x"}},
      {"pre 0", {"a", "b"}, false, 0, {"x", "a", "b"}},
      {"pre 1", {"a", "b"}, false, 1, {"x", "a", "b"}},
      {"pre last", {"a", "b"}, false, 2, {"a", "x", "b"}},
      {"pre past the end", {"a", "b"}, false, 3, {"a", "b"}},
  };
  for (const auto& c : cases) {
    List list;
  Fill(list, c.start);
    if (c.post)
      list.AddPost("x", c.index);
    else
      list.AddPre("x", c.index);
    EXPECT_EQ(Elements(list), c.result) << c.name;
    // Had an insert at the end left the old last node in place, this Add would hang z behind the
    // wrong node and lose x.
    list.Add("z");  // appends behind whatever is last now
    std::vector<std::string> appended = c.result;
    appended.push_back("z");
    EXPECT_EQ(Elements(list), appended) << c.name;
  }
}

// The yielded text is what Delete returns: the removed element, or an empty string if nothing was
// removed.
struct DeleteCase {
  const char* name;
  std::vector<std::string> start;
  int index;
  std::string yielded;
  std::vector<std::string> result;
};

// Unlike in the inserts, position 0 here stands for the first element, so deleting at 0 from a, b
// yields a. On an empty list it removes nothing.
TEST(DBLinkList, DeletesByPosition) {
  const std::vector<DeleteCase> cases = {
      {"the only node", {"a"}, 1, "a", {}},
      {"index 0 counts as 1", {"a", "b"}, 0, "a", {"b"}},
      {"middle", {"a", "b", "c"}, 2, "b", {"a", "c"}},
      {"last", {"a", "b", "c"}, 3, "c", {"a", "b"}},
      {"past the end", {"a", "b"}, 3, "", {"a", "b"}},
      {"negative", {"a"}, -1, "", {"a"}},
      {"empty list", {}, 0, "", {}},
  };
  for (const auto& c : cases) {
    List list;
  Fill(list, c.start);
    EXPECT_EQ(list.Delete(c.index), c.yielded) << c.name;
    EXPECT_EQ(Elements(list), c.result) << c.name;
    list.Add("z");
    std::vector<std::string> appended = c.result;
    appended.push_back("z");
    EXPECT_EQ(Elements(list), appended) << c.name;
  }
}

TEST(DBLinkList, DeletesTheFirstEqualItem) {
  List list;
  // The value b appears twice, to show that only the first match goes and the later one stays.
  Fill(list, {"a", "b", "c", "b"});
  // The explicit std::string picks the overload that searches by value instead of by position.
  EXPECT_EQ(list.Delete(std::string("b"), false), "b");
  EXPECT_EQ(Elements(list), (std::vector<std::string>{"a", "c", "b"}));
  EXPECT_EQ(list.Delete(std::string("b"), true), "b");  // the last one: the tail moves back
  EXPECT_EQ(list.Delete(std::string("x"), false), "");
  list.Add("d");
  EXPECT_EQ(Elements(list), (std::vector<std::string>{"a", "c", "d"}));

  // Removing the only element makes the head the last node again.
  List only;
  Fill(only, {"a"});
  EXPECT_EQ(only.Delete(std::string("a"), false), "a");
  EXPECT_TRUE(only.IsEmpty());
  EXPECT_EQ(Elements(only), std::vector<std::string>{});
}

TEST(DBLinkList, ClearEmptiesAndStaysUsable) {
  List list;
  Fill(list, {"a", "b"});
  list.Clear();
  EXPECT_EQ(list.GetLength(), 0);
  EXPECT_TRUE(list.IsEmpty());
  EXPECT_EQ(list.GetNode(0), list.GetNode(list.GetLength()));
  // Appending after Clear shows that the list no longer points at a freed last node.
  list.Add("c");
  EXPECT_EQ(Elements(list), std::vector<std::string>{"c"});
}

// Each node owns the next one, so plain destruction would nest one call per node, and 300,000 of
// them could overflow the stack. Clear and the destructor are each tried on a chain of that
// length.
TEST(DBLinkList, ALongListFreesWithoutDeepRecursion) {
  Data::DBLinkList<int> list;
  for (int i = 0; i < 300'000; ++i) list.Add(i);
  EXPECT_EQ(list.GetLength(), 300'000);
  list.Clear();
  // Each insert goes to the front, so the last value, 299,999, ends up as element 1.
  for (int i = 0; i < 300'000; ++i) list.AddPost(i, 0);
  EXPECT_EQ(list.GetElem(1), 299'999);
}  // the destructor frees the second chain

}  // namespace
