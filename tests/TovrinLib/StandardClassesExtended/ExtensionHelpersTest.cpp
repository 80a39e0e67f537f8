/*
 * Checks the text wrapping helpers against fixed results and the scene object helpers in a small
 * scene. The object tests clone a template with a noticeable transform and layers, or build a
 * short tree by hand, then look at what was reset, kept or removed.
 */
#include <gtest/gtest.h>

#include "TovrinLib/Core/StandardClassesExtended/SceneObjectExtendetMethods.h"
#include "TovrinLib/Core/StandardClassesExtended/StringExtendetMethods.h"

namespace {

using tovrin::SceneObjectExtendetMethods;
using tovrin::StringExtendetMethods;

TEST(WordWrap, Cases) {
  struct Case {
    const char* text;
    int width;
    const char* expected;
  };
  // A word longer than the width is cut, so 25 letters at width 10 give lines of 10, 10 and 5.
  // Width 0 returns the text untouched, spaces included.
  const Case cases[] = {
      {"the quick brown fox", 10, "the quick\nbrown fox"},
      {"abcdefghijklmnopqrstuvwxy", 10, "abcdefghij\nklmnopqrst\nuvwxy"},
      {"unchanged  text ", 0, "unchanged  text "},
      {"one\n\ntwo", 10, "one\n\ntwo"},
      {"  padded  ", 20, "padded"},
      {"", 5, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StringExtendetMethods::WordWrap(c.text, c.width), c.expected) << c.text;
  }
}

TEST(WordWrap, BreakLineEndsAfterTheLastWordThatFits) {
  // "the quick" is 9 characters and adding " brown" would make 15, so the line ends at 9. Without
  // a space to break at, it ends at the full width.
  EXPECT_EQ(StringExtendetMethods::BreakLine("the quick brown fox", 0, 10), 9);
  EXPECT_EQ(StringExtendetMethods::BreakLine("abcdefghijkl", 0, 5), 5);
}

// Position, scale and layers differ from the values AddChild sets, so a reset can be told from a
// value that was kept.
engine::Template Tree() {
  return engine::Template("tree", [](engine::Scene& scene, engine::SceneObject& parent) -> engine::SceneObject& {
    engine::SceneObject& root = scene.CreateObject("clone", &parent);
    root.SetLocalPosition({5, 6, 0});
    root.SetLocalScale({2, 2, 2});
    root.SetLayer(3);
    engine::SceneObject& child = scene.CreateObject("leaf", &root);
    child.SetLayer(7);
    return root;
  });
}

TEST(SceneObjectHelpers, AddChildResetsTheCloneUnderItsParent) {
  engine::Scene scene;
  engine::SceneObject& parent = scene.CreateObject("parent");
  parent.SetLayer(5);
  parent.SetLocalPosition({100, 0, 0});
  engine::SceneObject& clone = SceneObjectExtendetMethods::AddChild(scene, &parent, Tree(), false);
  EXPECT_EQ(clone.Parent(), &parent);
  EXPECT_EQ(clone.LocalPosition(), engine::Vector3(0, 0, 0));
  EXPECT_EQ(clone.LocalScale(), engine::Vector3::One());
  // Layer 5 comes from the parent and replaces the template's 3.
  EXPECT_EQ(clone.Layer(), 5);
  EXPECT_EQ(clone.Child(0).Layer(), 7);  // only the clone's own object
}

TEST(SceneObjectHelpers, AddChildWithoutParentKeepsTheTemplateTransform) {
  engine::Scene scene;
  engine::SceneObject& clone = SceneObjectExtendetMethods::AddChild(scene, nullptr, Tree(), true);
  EXPECT_EQ(clone.Parent(), nullptr);
  EXPECT_EQ(clone.LocalPosition(), engine::Vector3(5, 6, 0));
  EXPECT_EQ(clone.Layer(), 3);
}

TEST(SceneObjectHelpers, RemoveAllChildEmptiesAtOnceAndFreesAtTheEndOfTheFrame) {
  engine::Scene scene;
  engine::SceneObject& parent = scene.CreateObject("parent");
  engine::Ref<engine::SceneObject> first(scene.CreateObject("a", &parent));
  scene.CreateObject("b", &parent);
  scene.CreateObject("c", &parent);
  SceneObjectExtendetMethods::RemoveAllChild(parent);
  EXPECT_EQ(parent.ChildCount(), 0u);
  // The reference is already empty before the frame is stepped, although the object is freed
  // later.
  EXPECT_FALSE(first);
  scene.Step(0.01);
  EXPECT_EQ(scene.Find("b"), nullptr);
}

TEST(SceneObjectHelpers, RemoveOnlyTakesDirectChildren) {
  engine::Scene scene;
  engine::SceneObject& root = scene.CreateObject("root");
  engine::SceneObject& child = scene.CreateObject("child", &root);
  engine::SceneObject& grandchild = scene.CreateObject("grandchild", &child);
  // The grandchild is not a direct child of root, so this call changes nothing.
  SceneObjectExtendetMethods::Remove(root, grandchild);
  EXPECT_EQ(child.ChildCount(), 1u);
  SceneObjectExtendetMethods::Remove(root, child);
  EXPECT_EQ(root.ChildCount(), 0u);
  // A null pointer is accepted and ignored.
  SceneObjectExtendetMethods::Destroy(static_cast<engine::SceneObject*>(nullptr));
}

}  // namespace
