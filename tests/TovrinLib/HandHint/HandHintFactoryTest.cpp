/*
 * Checks how a hint factory picks a template by the type asked for and turns it into a live
 * object. SetUp fills the factory's list with templates built by HintTemplate; the tests then ask
 * for hints by type and look at the returned pointer, the root above the hint and the child count
 * of the factory's object. The order of the list matters, since two of its templates share one
 * kind.
 */
#include <gtest/gtest.h>

#include <memory>

#include "TovrinLib/Core/HandHint/Drag/DragHandHint.h"
#include "TovrinLib/Core/HandHint/HandHintFactory.h"
#include "TovrinLib/Core/HandHint/Swipe/SwipeHandHint.h"
#include "TovrinLib/Core/HandHint/Tap/TapHandHint.h"
#include "engine/Animator.h"
#include "engine/Scene.h"

namespace {

using tovrin::DragHandHint;
using tovrin::HandHintFactory;
using tovrin::SwipeHandHint;
using tovrin::TapHandHint;

// Adds nothing to TapHandHint. It puts a derived type in the list, so that an exact type match can
// be told from a base class match.
class FancyTapHint : public TapHandHint {};

// A hint template: a scaled, shifted root and the hint object below it.
template <typename T>
engine::Template HintTemplate(const char* name) {
  return engine::Template(name, [name](engine::Scene& scene, engine::SceneObject& parent) -> engine::SceneObject& {
    engine::SceneObject& root = scene.CreateObject(name, &parent);
    // Scale 3 and position 40, 50 differ from the 1 and 0 expected later, so a factory that left
    // the root as built would be noticed.
    root.SetLocalScale({3, 3, 3});
    root.SetLocalPosition({40, 50, 0});
    engine::SceneObject& hint = scene.CreateObject("Hint", &root);
    hint.AddComponent<engine::Animator>(std::make_shared<engine::AnimatorController>());
    hint.AddComponent<T>();
    return root;
  });
}

class HandHintFactoryTest : public ::testing::Test {
 protected:
  engine::Scene scene{1};
  engine::SceneObject& object = scene.CreateObject("Factory");
  HandHintFactory& factory = object.AddComponent<HandHintFactory>();

  void SetUp() override {
    factory.HintsPrefabs.push_back(HandHintFactory::PrefabOf<FancyTapHint>(HintTemplate<FancyTapHint>("Fancy tap")));
    factory.HintsPrefabs.push_back(HandHintFactory::PrefabOf<DragHandHint>(HintTemplate<DragHandHint>("Drag")));
    // Same kind as the entry before it, so a root named "Drag" proves that the earlier entry wins.
    factory.HintsPrefabs.push_back(HandHintFactory::PrefabOf<DragHandHint>(HintTemplate<DragHandHint>("Second drag")));
  }
};

TEST_F(HandHintFactoryTest, MakesTheFirstTemplateOfExactlyTheKindUnderItselfUnscaled) {
  DragHandHint* hint = factory.CreateHint<DragHandHint>();
  ASSERT_NE(hint, nullptr);
  const engine::SceneObject& root = *hint->Object().Parent();
  EXPECT_EQ(root.Name(), "Drag");
  EXPECT_EQ(root.Parent(), &object);
  EXPECT_EQ(root.LocalScale(), (engine::Vector3{1, 1, 1}));
  EXPECT_EQ(root.LocalPosition(), (engine::Vector3{0, 0, 0}));
  // Each call is a new hint.
  EXPECT_NE(factory.CreateHint<DragHandHint>(), hint);
  EXPECT_EQ(object.ChildCount(), 2u);
}

TEST_F(HandHintFactoryTest, WithoutATemplateOfThatKindThereIsNoHint) {
  // A template of a derived kind is not one of the base kind.
  EXPECT_EQ(factory.CreateHint<TapHandHint>(), nullptr);
  EXPECT_EQ(factory.CreateHint<SwipeHandHint>(), nullptr);
  // A request that finds no template must not leave an object behind under the factory.
  EXPECT_EQ(object.ChildCount(), 0u);
  EXPECT_NE(factory.CreateHint<FancyTapHint>(), nullptr);
}

}  // namespace
