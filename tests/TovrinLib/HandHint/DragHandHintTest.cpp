/*
 * Plays a hand hint that presses at one point, drags to another, with or without an object in tow,
 * and releases. A small animator controller supplies the timed calls that carry the hint from
 * press to drag to release. Tests call Init, then Play, step frames, and compare positions, the
 * animator's state and counters fed by the hint's callbacks. Many keep stepping after the end, to
 * catch a move or a release that should no longer happen.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <vector>

#include "TovrinLib/Core/HandHint/Drag/DragHandHint.h"
#include "tests/TovrinLib/HandHint/HandHintFixture.h"

namespace {

using namespace std::chrono_literals;
using hand_hint_testing::Calls;
using hand_hint_testing::ExpectNear;
using tovrin::DragHandHint;

// Press (Taken at 0.1 s) → Drag until "Unpress" → Unpress (VisualUnpressed at
// 0.05 s, UnpressFinished at 0.1 s) → Idle; "Press" starts over from anywhere.
std::shared_ptr<const engine::AnimatorController> DragController() {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddState("Idle").OnTrigger("Press", "Press");
  controller->AddState("Press", Calls("Taken", 0.1f)).OnEnd("Drag");
  // Has no clip and no end of its own, so the drag can last as long as the move given to Init, be
  // it 100 ms or 2 s.
  controller->AddState("Drag", nullptr, true).OnTrigger("Unpress", "Unpress");
  controller->AddState("Unpress", Calls("VisualUnpressed", 0.05f, "UnpressFinished")).OnEnd("Idle");
  controller->AddAnyStateTransition("Press", "Press");
  return controller;
}

class DragHandHintTest : public hand_hint_testing::HandHintFixture {
 protected:
  engine::SceneObject& item = scene.CreateObject("Item", &parent);
  DragHandHint* hint = nullptr;
  int pressed = 0;
  int unpressed = 0;
  int stopped = 0;

  void SetUp() override {
    hint = &MakeHint<DragHandHint>(DragController());
    hint->Onpressed = [this] { ++pressed; };
    hint->Unpressed = [this] { ++unpressed; };
    hint->Stopped = [this] { ++stopped; };
  }

  // The scene outlives this fixture's counters, and its teardown stops the hint.
  void TearDown() override {
    hint->Onpressed = nullptr;
    hint->Unpressed = nullptr;
    hint->Stopped = nullptr;
  }

  // Frames until the hint's sequence is over (or `limit` frames).
  int RunToEnd(int limit = 200) {
    int frames = 0;
    // The limit keeps a hint that never finishes from hanging the run. Reaching it fails nothing
    // here, so the checks after the call have to notice.
    while (hint->IsAnimating() && frames < limit) {
      Frame();
      ++frames;
    }
    return frames;
  }
};

TEST_F(DragHandHintTest, PressesDragsWithTheObjectReleasesAndBringsTheObjectBack) {
  // The offset of 0.1 is where the hand holds the object: the object goes from x 1 to 3 while the
  // hand goes from 1.1 to 3.1.
  hint->Init({1, 1}, {3, 1}, 400ms, &item, true, 200ms, {0.1f, 0.0f}, false);
  hint->Play();
  EXPECT_TRUE(hint->IsAnimating());
  ExpectNear(root.Position(), {1.1f, 1, 0});
  ExpectNear(item.Position(), {1, 1, 0});

  // The fingertip holds the object 0.1 to its left all the way to the target.
  while (pressed == 0) Frame();
  int dragFrames = 0;
  // Stops a hair before 3.1 because the hand's position is a rounded float; the count of 100 ends
  // the loop if the hand never arrives.
  while (root.Position().x < 3.1f - 1e-4f && dragFrames < 100) {
    Frame();
    ++dragFrames;
    ExpectNear(root.Position() - item.Position(), {0.1f, 0, 0});
  }
  // 400 ms at 20 ms a frame. A drag that set off before the press was reported would need fewer
  // frames here.
  EXPECT_EQ(dragFrames, 20);
  EXPECT_EQ(pressed, 1);
  EXPECT_EQ(unpressed, 0);

  // Released at the target, the hand stays while the object goes back.
  RunToEnd();
  Frames(20);
  ExpectNear(root.Position(), {3.1f, 1, 0});
  ExpectNear(item.Position(), {1, 1, 0});
  EXPECT_EQ(unpressed, 1);
  // A sequence that runs to its end does not count as stopped; Stop and disabling the hint do.
  EXPECT_EQ(stopped, 0);
  EXPECT_TRUE(Animator().IsInState("Idle"));
}

TEST_F(DragHandHintTest, StoppedMidDragItStaysIdleAndLeavesTheObjectWhereItWas) {
  hint->Init({0, 0}, {4, 0}, 1000ms, &item, true, 200ms, false);
  hint->Play();
  while (pressed == 0) Frame();
  Frames(10);
  const engine::Vector3 there = item.Position();
  // Ten frames are 200 ms of a one-second drag. The bounds only ask for a place clearly between
  // the two ends, whatever the curve of the move.
  ASSERT_GT(there.x, 0.1f);
  ASSERT_LT(there.x, 3.9f);

  hint->Stop();
  EXPECT_FALSE(hint->IsAnimating());
  EXPECT_EQ(stopped, 1);
  EXPECT_TRUE(Animator().IsInState("Idle"));
  // A Press trigger left set would take the animator out of Idle again on a later frame, since
  // Idle leaves on that trigger.
  EXPECT_FALSE(Animator().IsTriggerSet("Press"));
  EXPECT_FALSE(Animator().IsTriggerSet("Unpress"));
  Frames(100);
  ExpectNear(item.Position(), there);
  EXPECT_EQ(unpressed, 0);
  EXPECT_TRUE(Animator().IsInState("Idle"));
}

TEST_F(DragHandHintTest, TheFiveArgumentSetUpNeverBringsTheObjectBack) {
  // Turns the way back on first, so that the shorter Init below has to reset it and cannot pass on
  // a default value.
  hint->Init({0, 0}, {1, 0}, 100ms, &item, true, 100ms, false);
  ASSERT_TRUE(hint->NeedMoveObjectBack);
  hint->Init({0, 0}, {2, 0}, 200ms, &item, false);
  EXPECT_FALSE(hint->NeedMoveObjectBack);
  EXPECT_EQ(hint->AttachPointOffset, (engine::Vector2{0, 0}));

  hint->Play();
  RunToEnd();
  // Time enough for a way back of 100 ms, as set by the first Init, to show if it were still in
  // force.
  Frames(30);
  ExpectNear(item.Position(), {2, 0, 0});
  EXPECT_EQ(unpressed, 1);
}

TEST_F(DragHandHintTest, PositionsAreWorldOrLocalAndAlwaysAtZeroDepth) {
  struct Case {
    const char* name;
    engine::Vector3 parentScale;
    bool isLocal;
  };
  // The parent is moved and scaled so that the two spaces cannot be confused: with a scale of 2,
  // local (1, 2, 0) lies at (12, 9, 3) one level up. In the flat case the z scale is 0, so a world
  // depth cannot be turned into a local one by dividing.
  for (const Case c : {Case{"world", {2, 2, 1}, false}, Case{"local", {2, 2, 1}, true},
                       Case{"world below a flat layout", {2, 2, 0}, false}}) {
    SCOPED_TRACE(c.name);
    // Below a flat layout the depth is the layout's own.
    parent.SetLocalPosition({10, 5, c.parentScale.z == 0.0f ? 0.0f : 3.0f});
    parent.SetLocalScale(c.parentScale);
    // Both start at a depth of 7, so the zero depth checked below must have been written by the
    // hint and is not left from the case before.
    root.SetLocalPosition({7, 7, 7});
    item.SetLocalPosition({7, 7, 7});

    hint->Init({1, 2}, {3, 4}, 100ms, &item, c.isLocal);
    hint->Play();
    if (c.isLocal) {
      // Local points are compared exactly, while world points pass through the parent's transform
      // and get a tolerance.
      EXPECT_EQ(root.LocalPosition(), (engine::Vector3{1, 2, 0}));
      EXPECT_EQ(item.LocalPosition(), (engine::Vector3{1, 2, 0}));
    } else {
      ExpectNear(root.Position(), {1, 2, 0});
      ExpectNear(item.Position(), {1, 2, 0});
    }
    RunToEnd();
    if (c.isLocal) {
      EXPECT_EQ(root.LocalPosition(), (engine::Vector3{3, 4, 0}));
    } else {
      ExpectNear(root.Position(), {3, 4, 0});
    }
  }
}

TEST_F(DragHandHintTest, FollowsAStartObjectWhenItIsReplacedNotWhenItMoves) {
  engine::SceneObject& first = scene.CreateObject("First");
  engine::SceneObject& second = scene.CreateObject("Second");
  first.SetPosition({1, 1, 0});
  second.SetPosition({5, 5, 0});

  hint->InitObject = first;
  Frame();
  EXPECT_EQ(hint->InitPosition, (engine::Vector2{1, 1}));

  // The same object at a new place: its position was read when it was assigned and is not read
  // again on later frames.
  first.SetPosition({2, 2, 0});
  Frame();
  EXPECT_EQ(hint->InitPosition, (engine::Vector2{1, 1}));

  hint->InitObject = second;
  Frame();
  EXPECT_EQ(hint->InitPosition, (engine::Vector2{5, 5}));

  // Play takes both points afresh.
  second.SetPosition({6, 6, 0});
  engine::SceneObject& target = scene.CreateObject("Target");
  target.SetPosition({-3, 0, 0});
  hint->TargetObject = target;
  // No frame has passed since second moved and the target was assigned, so the positions below can
  // only come from Play itself.
  hint->Play();
  EXPECT_EQ(hint->InitPosition, (engine::Vector2{6, 6}));
  EXPECT_EQ(hint->TargetPosition, (engine::Vector2{-3, 0}));
  ExpectNear(root.Position(), {6, 6, 0});
}

TEST_F(DragHandHintTest, PlayingAgainReplacesTheRunningMove) {
  hint->Init({0, 0}, {10, 0}, 2000ms, nullptr, false);
  hint->Play();
  while (pressed == 0) Frame();
  Frames(10);

  // Set up again about 200 ms into a two-second move, without calling Stop first.
  hint->Init({0, 5}, {1, 5}, 100ms, nullptr, false);
  hint->Play();
  RunToEnd();
  // Far longer than the first move had left, so if it were still alive it would pull the hand on
  // towards x 10 or release a second time.
  Frames(200);
  // Only the second move is left, and one release for it.
  ExpectNear(root.Position(), {1, 5, 0});
  // Each Play presses once, but the first was replaced before its release.
  EXPECT_EQ(pressed, 2);
  EXPECT_EQ(unpressed, 1);
}

TEST_F(DragHandHintTest, DisablingTheHintStopsIt) {
  hint->Init({0, 0}, {4, 0}, 1000ms, &item, false);
  hint->Play();
  while (pressed == 0) Frame();
  root.SetActive(false);
  // Checked without a frame in between: disabling has to stop the hint at once.
  EXPECT_EQ(stopped, 1);
  EXPECT_FALSE(hint->IsAnimating());
  const engine::Vector3 there = item.Position();
  // Switched on again for longer than the whole one-second drag, to show that the move does not
  // pick up where it was cut off.
  root.SetActive(true);
  Frames(80);
  ExpectNear(item.Position(), there);
  EXPECT_EQ(unpressed, 0);
}

}  // namespace
