/*
 * Checks the object tree of a scene: weak references, paths, component lookups, templates and the
 * active state. Each test builds a small tree under the scene's root with AddChild, changes it,
 * and reads the result back at once, without running a frame. Objects are held by plain reference
 * because the tree owns them, so after a Destroy only a Ref may be asked about them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace {

// The value lets a test tell which object's component a lookup returned.
struct Marker : engine::Behaviour {
  int value = 0;
};

TEST(SceneObject, RefToDestroyedObjectOrComponentReadsAbsent) {
  engine::Engine e({});
  auto& root = e.GetScene().Root();
  auto& a = root.AddChild("a");
  auto& b = a.AddChild("b");
  auto& m = b.AddComponent<Marker>();
  engine::Ref<engine::GameObject> refA(&a), refB(&b);
  engine::Ref<Marker> refM(&m);
  ASSERT_TRUE(refB && refM);

  // Destroying a takes its child b and b's Marker along, so all three references turn empty.
  engine::GameObject::Destroy(&a);
  EXPECT_FALSE(refA);
  EXPECT_FALSE(refB);
  EXPECT_EQ(refM.Get(), nullptr);

  // A new object that reuses the freed slot is not the old one.
  auto& c = root.AddChild("c");
  auto& m2 = c.AddComponent<Marker>();
  EXPECT_FALSE(refM);
  EXPECT_FALSE(refB);
  EXPECT_EQ(engine::Ref<Marker>(&m2).Get(), &m2);
}

TEST(SceneObject, HierarchyNamesPathsAndActivity) {
  engine::Engine e({});
  auto& root = e.GetScene().Root();
  auto& canvas = root.AddChild("Canvas");
  auto& win = canvas.AddChild("Window");
  auto& label = win.AddChild("Label");
  canvas.AddChild("Other");

  // The root's own name is not part of a path: Canvas sits directly under the root and comes
  // first.
  EXPECT_EQ(label.Path(), "Canvas/Window/Label");
  EXPECT_EQ(e.GetScene().Find("Canvas/Window/Label"), &label);
  EXPECT_EQ(e.GetScene().Find("Canvas/Nope"), nullptr);
  EXPECT_EQ(canvas.ChildCount(), 2u);
  EXPECT_EQ(canvas.Child(1)->Name(), "Other");
  EXPECT_THROW(canvas.Child(2), std::out_of_range);

  win.SetActive(false);
  EXPECT_TRUE(label.ActiveSelf());
  EXPECT_FALSE(label.ActiveInHierarchy());
  EXPECT_EQ(canvas.Child(0), &win);  // inactive children still count

  label.SetName("Caption");
  // The path is looked up by current names, so a rename counts at once.
  EXPECT_EQ(e.GetScene().Find("Canvas/Window/Caption"), &label);

  canvas.DestroyChildren();
  EXPECT_EQ(canvas.ChildCount(), 0u);
}

TEST(SceneObject, ComponentLookupsOnSelfChildrenAndParents) {
  engine::Engine e({});
  auto& root = e.GetScene().Root();
  auto& top = root.AddChild("top");
  auto& first = top.AddChild("first");
  auto& second = top.AddChild("second");
  auto& inFirst = first.AddComponent<Marker>();
  inFirst.value = 1;
  auto& inSecond = second.AddComponent<Marker>();
  inSecond.value = 2;

  EXPECT_EQ(top.GetComponent<Marker>(), nullptr);
  // Children are searched in order, so first wins with 1. Once first is inactive the search passes
  // over it and gives 2; the argument true brings inactive objects back in and gives 1 again.
  EXPECT_EQ(top.GetComponentInChildren<Marker>()->value, 1);
  first.SetActive(false);
  EXPECT_EQ(top.GetComponentInChildren<Marker>()->value, 2);
  EXPECT_EQ(top.GetComponentInChildren<Marker>(true)->value, 1);
  // The search upwards begins at the object itself, not at its parent.
  EXPECT_EQ(second.GetComponentInParent<Marker>(), &inSecond);
  auto& deep = second.AddChild("deep");
  EXPECT_EQ(deep.GetComponentInParent<Marker>(), &inSecond);
}

TEST(SceneObject, TemplatesInstantiateUnderAParent) {
  engine::Engine e({});
  e.GetAssets().RegisterTemplate("Cards/Small", [](engine::GameObject& parent) -> engine::GameObject& {
    auto& card = parent.AddChild("SmallCard");
    card.AddComponent<Marker>().value = 7;
    return card;
  });
  e.GetScene().Load();
  auto& list = e.GetScene().Root().AddChild("list");
  auto& made = e.GetAssets().Instantiate("Cards/Small", list);
  EXPECT_EQ(made.Parent(), &list);
  // No frame has run since the scene was loaded, so the component must already be created when
  // Instantiate returns.
  EXPECT_TRUE(made.GetComponent<Marker>()->Created());
  EXPECT_THROW(e.GetAssets().Instantiate("Cards/None", list), std::runtime_error);
}

// The state is kept on each object as flags and parents change; it must always equal "this and
// every ancestor active".
TEST(SceneObject, ActiveInHierarchyFollowsEveryAncestorThroughChanges) {
  engine::Engine e({});
  auto& top = e.GetScene().Root().AddChild("top");
  auto& mid = top.AddChild("mid");
  auto& leaf = mid.AddChild("leaf");
  auto& aside = e.GetScene().Root().AddChild("aside");
  // The order is top, mid, leaf, aside; the expected lists below follow it.
  auto states = [&] {
    return std::vector<bool>{top.ActiveInHierarchy(), mid.ActiveInHierarchy(), leaf.ActiveInHierarchy(),
                             aside.ActiveInHierarchy()};
  };
  mid.SetActive(false);
  EXPECT_EQ(states(), (std::vector<bool>{true, false, false, true}));
  top.SetActive(false);
  top.SetActive(true);  // mid stays off, and so does what is below it
  EXPECT_EQ(states(), (std::vector<bool>{true, false, false, true}));
  EXPECT_FALSE(mid.AddChild("new").ActiveInHierarchy());
  // leaf moves from the inactive mid to the active aside, so its state turns true although its own
  // flag was never touched.
  leaf.SetParent(aside);
  EXPECT_EQ(states(), (std::vector<bool>{true, false, true, true}));
  aside.SetActive(false);
  mid.SetActive(true);
  EXPECT_EQ(states(), (std::vector<bool>{true, true, false, false}));
  // The chain is now top, mid, aside, leaf. Switching off top alone therefore turns all four
  // inactive, while the flags of the three below it stay set.
  aside.SetParent(mid);
  aside.SetActive(true);
  top.SetActive(false);
  EXPECT_EQ(states(), (std::vector<bool>{false, false, false, false}));
  EXPECT_TRUE(mid.ActiveSelf() && leaf.ActiveSelf() && aside.ActiveSelf());

  // Objects outside any scene follow the same rule.
  engine::GameObject loose("loose");
  loose.SetActive(false);
  EXPECT_FALSE(loose.AddChild("child").ActiveInHierarchy());
}

}  // namespace
