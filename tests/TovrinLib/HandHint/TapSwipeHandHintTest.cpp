/*
 * Drives the tap and swipe hints through their animator states, one fixed step at a time. Short
 * clips stand in for the drawn animations: they do nothing but raise the events that move a hint
 * on to its next stage. The tests call Init, then Play, then step frames, and compare the animator
 * state, the root's position and IsAnimating. The root carries the place on screen, while the
 * swipe's turn and mirror are applied to the hint object below it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "TovrinLib/Core/HandHint/Swipe/SwipeHandHint.h"
#include "TovrinLib/Core/HandHint/Tap/TapHandHint.h"
#include "tests/TovrinLib/HandHint/HandHintFixture.h"

namespace {

using namespace std::chrono_literals;
using hand_hint_testing::Calls;
using hand_hint_testing::ExpectNear;
using tovrin::SwipeDirection;
using tovrin::SwipeHandHint;
using tovrin::TapHandHint;

class TapHandHintTest : public hand_hint_testing::HandHintFixture {
 protected:
  TapHandHint* hint = nullptr;

  void SetUp() override {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddState("hand_Idle");
    // The appearing clip calls Appeared at its end, the tap clip Finished at its end.
    controller->AddState("hand_Appears", Calls("Appeared", 0.1f));
    controller->AddState("hand_Taps", Calls("Finished", 0.1f));
    // MakeHint steps one frame before it returns, so the hint has already been active for a frame
    // when a test calls Init.
    hint = &MakeHint<TapHandHint>(controller);
  }
};

TEST_F(TapHandHintTest, AppearsGlidesToTheTargetAndTaps) {
  hint->Init({0, 0}, {2, 1}, 300ms, false);
  hint->Play();
  EXPECT_TRUE(hint->IsAnimating());
  EXPECT_TRUE(Animator().IsInState("hand_Appears"));
  ExpectNear(root.Position(), {0, 0, 0});

  // Appeared after 0.1 s, then 0.3 s of gliding.
  Frames(12);
  EXPECT_TRUE(Animator().IsInState("hand_Appears"));
  // The bounds stay clear of both ends, 0 and 2, so a root that waited at the start or jumped to
  // the target would fail here.
  EXPECT_GT(root.Position().x, 0.2f);
  EXPECT_LT(root.Position().x, 1.8f);
  Frames(12);
  ExpectNear(root.Position(), {2, 1, 0});
  EXPECT_TRUE(Animator().IsInState("hand_Taps"));
  Frames(10);
  EXPECT_FALSE(hint->IsAnimating());
}

TEST_F(TapHandHintTest, StoppedItIdlesWhereItIs) {
  hint->Init({0, 0}, {2, 0}, 1000ms, false);
  hint->Play();
  Frames(20);
  // Taken by value before Stop, so it stays put as the mark to compare with 60 frames later.
  const engine::Vector3 there = root.Position();
  hint->Stop();
  EXPECT_FALSE(hint->IsAnimating());
  EXPECT_TRUE(Animator().IsInState("hand_Idle"));
  // Enough further frames for a glide that was still running to show up as a changed position.
  Frames(60);
  ExpectNear(root.Position(), there);
  EXPECT_TRUE(Animator().IsInState("hand_Idle"));
}

class SwipeHandHintTest : public hand_hint_testing::HandHintFixture {
 protected:
  SwipeHandHint* hint = nullptr;

  void SetUp() override {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddState("Idle");
    controller->AddState("hand_swipe", Calls("Finished", 0.1f));
    hint = &MakeHint<SwipeHandHint>(controller);
  }

  void PlayTowards(SwipeDirection direction) {
    hint->Init({1, 2}, direction, true);
    hint->Play();
  }
};

// The swipe is drawn left to right; the other directions mirror or turn the
// hint's object, and the root is what goes to the start point.
TEST_F(SwipeHandHintTest, EachDirectionTurnsOrMirrorsTheLeftToRightSwipe) {
  struct Case {
    SwipeDirection direction;
    float rotation;
    float scaleX;
  };
  // One hint plays all four directions in turn, so a turn or mirror left over from the case before
  // would also be caught.
  for (const Case c : {Case{SwipeDirection::LeftToRight, 0, 1}, Case{SwipeDirection::RightToLeft, 0, -1},
                       Case{SwipeDirection::BottomToTop, 90, 1}, Case{SwipeDirection::TopToBottom, -90, 1}}) {
    SCOPED_TRACE(static_cast<int>(c.direction));
    PlayTowards(c.direction);
    EXPECT_TRUE(Animator().IsInState("hand_swipe"));
    EXPECT_EQ(root.LocalPosition(), (engine::Vector3{1, 2, 0}));
    const float z = hintObject.LocalEulerAngles().z;
    // Angles are compared modulo a full turn: if -90 is read back as 270, the difference is 360
    // and its remainder is 0.
    EXPECT_NEAR(std::remainder(z - c.rotation, 360.0f), 0.0f, 1e-3f);
    ExpectNear(hintObject.LocalScale(), {c.scaleX, 1, 1});
  }
}

TEST_F(SwipeHandHintTest, EachPlayStartsFromAnUnturnedUnmirroredHand) {
  PlayTowards(SwipeDirection::RightToLeft);
  PlayTowards(SwipeDirection::TopToBottom);
  // Adding 90 subtracts the expected -90, so both -90 and 270 come out as 0.
  EXPECT_NEAR(std::remainder(hintObject.LocalEulerAngles().z + 90.0f, 360.0f), 0.0f, 1e-3f);
  ExpectNear(hintObject.LocalScale(), {1, 1, 1});
}

TEST_F(SwipeHandHintTest, TheSwipeEndsTheSequenceAndStopIdles) {
  PlayTowards(SwipeDirection::LeftToRight);
  EXPECT_TRUE(hint->IsAnimating());
  Frames(10);
  EXPECT_FALSE(hint->IsAnimating());

  // The first sequence has already ended by itself, so a new one is started to give Stop something
  // to interrupt.
  PlayTowards(SwipeDirection::LeftToRight);
  hint->Stop();
  EXPECT_FALSE(hint->IsAnimating());
  EXPECT_TRUE(Animator().IsInState("Idle"));
}

}  // namespace
