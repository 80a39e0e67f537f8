/*
 * Drives a draggable strip of items through presses, drag reports and simulated frames, and checks
 * where the strip comes to rest. Drag pixels become world units and also feed a queue whose mean
 * decides, on release, whether the strip glides on. After that the nearest item is snapped onto
 * the reference point, or a spring pulls the strip back if it was dragged past its end. Build must
 * run before Swipe, Frames or StripX, since it creates the objects they use.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "TovrinLib/Toolkit/Strip/StripItem.h"
#include "TovrinLib/Toolkit/Strip/StripManager.h"
#include "engine/BoxCollider2D.h"
#include "engine/Physics2D.h"
#include "engine/Scene.h"
#include "toolkit/Root.h"

namespace {

using tovrin::StripItem;
using tovrin::StripManager;

// Passed to scene.Step as seconds, so 60 frames make one second and 12 make 0.2 s.
constexpr double kFrame = 1.0 / 60.0;
constexpr int kItems = 6;

// A strip of six items one world unit wide, in world space (pixels of a drag
// become world units through ScaleCoeffForDrag = half the screen height), the
// reference point at the origin, springs holding the first item at 0 and the
// last at 0.
class StripManagerTest : public ::testing::Test {
 protected:
  engine::Scene scene{1};
  engine::Physics2D physics;
  StripManager* manager = nullptr;
  engine::SceneObject* strip = nullptr;
  std::vector<StripItem*> items;

  // The holder stays inactive while its children, springs and references are put together and is
  // activated last, so the manager does not start with references unset. Both springs begin
  // disabled; the manager switches them on when the strip is let go past an end. The scale is half
  // the height: at 1200 pixels, 600 pixels of drag move the strip one unit.
  void Build(int width, int height, bool oneItemStep = false) {
    scene.Platform().SetScreen(width, height);
    toolkit::Root::Create(scene);
    physics.Install(scene);

    engine::SceneObject& holder = scene.CreateObject("Strip Manager");
    holder.SetActive(false);
    strip = &scene.CreateObject("Strip", &holder);
    strip->AddComponent<engine::Rigidbody2D>().SetLinearDrag(1.0f);
    for (int i = 0; i < kItems; ++i) {
      engine::SceneObject& object = scene.CreateObject("Item " + std::to_string(i), strip);
      object.AddComponent<engine::BoxCollider2D>().SetSize({1.0f, 1.0f});
      items.push_back(&object.AddComponent<StripItem>());
    }
    engine::SceneObject& point = scene.CreateObject("Point", &holder);
    auto& left = scene.CreateObject("Left Spring", &holder).AddComponent<engine::SpringJoint2D>();
    auto& right = scene.CreateObject("Right Spring", &holder).AddComponent<engine::SpringJoint2D>();
    left.DampingRatio = right.DampingRatio = 1.0f;
    left.SetEnabled(false);
    right.SetEnabled(false);

    manager = &holder.AddComponent<StripManager>();
    manager->Strip = *strip;
    manager->AutoCorrectingPoint = point;
    manager->LeftSpring = left;
    manager->RightSpring = right;
    manager->ScaleCoeffForDrag = static_cast<float>(height) / 2.0f;
    manager->OneItemStep = oneItemStep;
    holder.SetActive(true);
    manager->Redraw();
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) scene.Step(kFrame);
  }
  float StripX() const { return strip->Position().x; }

  // A press on `item`, `count` drag reports of `dx` pixels a frame, and the release.
  void Swipe(float dx, int count, int item = 0) {
    // The mouse button state is changed before the item hears of the press or release, so the
    // manager sees input that agrees with the event it is handling.
    scene.Input().SetMouseButton(true);
    items[item]->OnPress(true);
    for (int i = 0; i < count; ++i) {
      // One report is followed by one frame, so dx is also the speed in pixels per frame.
      items[item]->OnDrag({dx, 0.0f});
      Frames(1);
    }
    scene.Input().SetMouseButton(false);
    items[item]->OnPress(false);
  }
};

TEST_F(StripManagerTest, TheTuningCoefficientsFollowTheScreen) {
  struct Case {
    int width, height;
    float screen, drag;
  };
  // The expected values agree with ratios to a 1920x1200 screen: 1280/1920 is 0.6667 for the drag,
  // and the aspect ratios 1.7778/1.6 give 1.1111.
  for (const Case& c : {Case{1920, 1200, 1.0f, 1.0f}, Case{1280, 720, 1.1111f, 0.6667f}}) {
    engine::Scene own{1};
    own.Platform().SetScreen(c.width, c.height);
    engine::SceneObject& object = own.CreateObject("Strip Manager");
    auto& strip = object.AddComponent<StripManager>();
    EXPECT_NEAR(strip.ScreenCoeff(), c.screen, 1e-4) << c.width;
    EXPECT_NEAR(strip.DragCoeff(), c.drag, 1e-4) << c.width;
  }
}

TEST_F(StripManagerTest, TheReleaseFactorDependsOnTheMeanDrag) {
  Build(1280, 720);
  // A mean below 5 pixels gives no throw, one between 5 and 40 gives a fixed 100 with the drag's
  // sign, and a faster one is used as it is. Exactly 5 falls in neither of the first two bands and
  // comes back as 5.
  struct Case {
    float dx;
    float expected;  // before the screen coefficient
  };
  // 60 x 0.6667 = 40 pixels a report is the fastest one-position swipe here.
  const std::vector<Case> cases = {{4.0f, 0.0f}, {-4.9f, 0.0f}, {6.0f, 100.0f}, {-39.0f, -100.0f},
                                   {41.0f, 41.0f}, {-80.0f, -80.0f}, {5.0f, 5.0f}};
  for (const Case& c : cases) {
    items[2]->OnPress(true);
    // Two equal reports make the mean equal to dx. The cases alternate in sign, so samples left
    // from the case before are dropped by the change of direction.
    items[2]->OnDrag({c.dx, 0.0f});
    items[2]->OnDrag({c.dx, 0.0f});
    EXPECT_NEAR(manager->ResultDragFactor(), c.expected * manager->ScreenCoeff(), 1e-3) << c.dx;
  }
}

TEST_F(StripManagerTest, AChangeOfDirectionStartsTheSwipeAfreshAndTheQueueIsCapped) {
  Build(1920, 1200);
  items[0]->OnPress(true);
  for (int i = 0; i < 3; ++i) items[0]->OnDrag({-10.0f, 0.0f});
  // The opposite sign discards the three samples of -10 and leaves just the new one.
  items[0]->OnDrag({4.0f, 0.0f});
  EXPECT_EQ(manager->DeltaPositions(), (std::deque<float>{4.0f}));
  for (int i = 0; i < 80; ++i) items[0]->OnDrag({1.0f, 0.0f});
  EXPECT_EQ(manager->DeltaPositions().size(), StripManager::QueueCapacity);
}

TEST_F(StripManagerTest, ASlowDragStaysThenSnapsTheNearestItemOntoThePoint) {
  Build(1920, 1200);
  // Three pixels a frame is under the limit of 5, so the release adds no glide. Item 1 is then 0.4
  // from the point and item 0 is 0.6 away, so the strip moves on to -1.
  Swipe(-3.0f, 120, 1);  // 360 pixels: 0.6 of a world unit to the left
  EXPECT_NEAR(StripX(), -0.6f, 1e-3) << "the strip follows the finger";
  Frames(30);
  EXPECT_NEAR(StripX(), -1.0f, 1e-3) << "item 1 was nearest the point";
  EXPECT_TRUE(strip->GetComponent<engine::Rigidbody2D>()->IsKinematic());
}

TEST_F(StripManagerTest, AMediumSwipeMovesTwoUnitsAndThenSnaps) {
  Build(1920, 1200);
  Swipe(-20.0f, 3);  // 60 pixels: 0.1 to the left
  // Twelve frames are 0.2 s, half of the glide, so the strip must be between its release position
  // and its target.
  Frames(12);
  const float midway = StripX();
  EXPECT_LT(midway, -0.1f);
  EXPECT_GT(midway, -2.0f) << "gliding over 0.4 s";
  Frames(30);
  EXPECT_NEAR(StripX(), -2.0f, 1e-3) << "-0.1 - 100 x 0.02, corrected to put item 2 on the point";

  manager->AutoCorrectPosition = false;
  // Starting from -2, the drag adds -0.1 and the glide -2, which gives -4.1. The press is on item
  // 2 because that one now lies on the point.
  Swipe(-20.0f, 3, 2);
  Frames(40);
  EXPECT_NEAR(StripX(), -4.1f, 1e-3) << "without snapping the glide ends where the swipe sent it";
}

TEST_F(StripManagerTest, OneItemStepBringsTheNextItemOntoTheOrigin) {
  // The same 20-pixel swipe that glides two units in normal mode moves one item here, in the
  // direction of the drag.
  Build(1920, 1200, true);
  Swipe(-20.0f, 3);
  Frames(40);
  EXPECT_NEAR(StripX(), -1.0f, 1e-3);
  Swipe(-20.0f, 3, 1);
  Frames(40);
  EXPECT_NEAR(StripX(), -2.0f, 1e-3);
  Swipe(20.0f, 3, 2);
  Frames(40);
  EXPECT_NEAR(StripX(), -1.0f, 1e-3) << "back the other way";
}

TEST_F(StripManagerTest, PulledPastTheFirstItemTheSpringTakesItBackAndAPressStopsIt) {
  Build(1920, 1200);
  scene.Input().SetMouseButton(true);
  items[0]->OnPress(true);
  // 300 pixels over a scale of 600 pull the first item 0.5 to the right of its end position.
  items[0]->OnDrag({300.0f, 0.0f});
  Frames(2);
  EXPECT_NEAR(StripX(), 0.5f, 1e-3);
  EXPECT_FALSE(manager->LeftSpring->Enabled()) << "the finger still holds the strip";
  EXPECT_LT(manager->BorderSlowCoefficient(), 1.0f);
  items[0]->OnDrag({300.0f, 0.0f});
  // At full speed the second 300 pixels would reach 1.0; the border coefficient keeps the strip
  // short of that.
  EXPECT_LT(StripX(), 1.0f) << "dragging past the end is slowed";

  scene.Input().SetMouseButton(false);
  items[0]->OnPress(false);
  // Release enables the spring and makes the body non-kinematic together, since a kinematic body
  // would not answer to the spring's force.
  EXPECT_TRUE(manager->LeftSpring->Enabled());
  EXPECT_FALSE(strip->GetComponent<engine::Rigidbody2D>()->IsKinematic());
  Frames(20);
  const float pulled = StripX();
  EXPECT_LT(pulled, 0.5f);

  scene.Input().SetMouseButton(true);
  items[0]->OnPress(true);
  EXPECT_TRUE(strip->GetComponent<engine::Rigidbody2D>()->IsKinematic());
  Frames(10);
  EXPECT_FLOAT_EQ(StripX(), pulled) << "a press stops the spring's motion at once";

  scene.Input().SetMouseButton(false);
  items[0]->OnPress(false);
  // Three seconds let the spring settle, and the further second below would show any leftover
  // velocity.
  Frames(180);
  EXPECT_NEAR(StripX(), 0.0f, 0.01f);
  Frames(60);
  EXPECT_NEAR(StripX(), 0.0f, 0.01f) << "at rest, not coasting on";
}

TEST_F(StripManagerTest, RemovingAllItemsForgetsThemBeforeTheNextFixedStep) {
  Build(1920, 1200);
  manager->RemoveAllItems();
  // The list is empty as soon as the call returns, while the child objects are counted only after
  // frames have run.
  EXPECT_TRUE(manager->Items.empty());
  Frames(5);
  EXPECT_EQ(strip->ChildCount(), 0u);
}

}  // namespace
