/*
 * Checks when a touch on a lockable button becomes a click: on every tap if it is unlocked, after
 * a hold of two seconds if it is locked, and not at all if the hold is broken off. Time is counted
 * in the fixture's 20 ms frames, with the press itself as the first. Tests of a broken hold go on
 * stepping for seconds afterwards, so that a timer left running would show up as a click.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TovrinLib/Core/Timer/DispatcherTimer.h"
#include "engine/Log.h"
#include "tests/TovrinLib/ChildLock/ChildLockFixture.h"

namespace {

using child_lock_test::ChildLockFixture;
using engine::TouchPhase;
using engine::Vector2;
using Clicks = std::vector<std::string>;

class ChildLockTest : public ChildLockFixture {
 protected:
  static constexpr Vector2 kAt{-200, 100};
};

TEST_F(ChildLockTest, AnUnlockedButtonClicksOnEveryTap) {
  Button("open", kAt, false);
  Press(kAt);
  Release(kAt);
  Press(kAt);
  Release(kAt);
  EXPECT_EQ(clicks, (Clicks{"open", "open"}));
  EXPECT_EQ(Banner(), nullptr);
}

TEST_F(ChildLockTest, ATapOnALockedButtonDoesNothing) {
  Button("store", kAt);
  Ready();
  Press(kAt);
  Release(kAt);
  Seconds(5);
  EXPECT_TRUE(clicks.empty());
}

TEST_F(ChildLockTest, HoldingTwoSecondsClicksOnceWhileTheFingerIsStillDown) {
  Button("store", kAt);
  Ready();
  Press(kAt);
  // The press frame is the hold's first step; the one-shot timer ticks on its 101st.
  Frames(99);
  // The press and 99 frames are 100 steps, exactly 2 s, which is not yet enough.
  EXPECT_TRUE(clicks.empty());
  Frame();
  EXPECT_EQ(clicks, (Clicks{"store"}));
  EXPECT_EQ(Banner(), nullptr);  // removed at once on unlock

  // Neither holding on for longer than another full countdown nor lifting the finger may add a
  // second click.
  Seconds(3);
  Release(kAt);
  Seconds(3);
  EXPECT_EQ(clicks, (Clicks{"store"}));
}

TEST_F(ChildLockTest, ReleasingEarlyAndPressingAgainCountsFromZero) {
  Button("store", kAt);
  Ready();
  Press(kAt);
  Frames(94);  // 1.9 s held
  Release(kAt);
  Press(kAt);
  // Had the 95 steps of the first hold been kept, the click would come about six steps into this
  // one, well within these 99 frames.
  Frames(99);
  EXPECT_TRUE(clicks.empty());
  Frame();
  EXPECT_EQ(clicks, (Clicks{"store"}));
}

TEST_F(ChildLockTest, SlidingTheFingerOffAbandonsTheHold) {
  Button("store", kAt);
  Ready();
  Press(kAt);
  Seconds(1);
  // The button reaches only 60 pixels to each side of its centre, so 300 is well clear of it.
  Touch(TouchPhase::Moved, {kAt.x + 300, kAt.y});
  Seconds(3);
  Release({kAt.x + 300, kAt.y});
  EXPECT_TRUE(clicks.empty());
}

TEST_F(ChildLockTest, WhileOneLockedButtonIsHeldAnotherCannotBe) {
  Button("first", kAt);
  Button("second", {200, 100});
  Ready();
  Press(kAt, 1);
  Frames(10);
  Press({200, 100}, 2);
  Frames(95);
  EXPECT_EQ(clicks, (Clicks{"first"}));
  // So far the second finger has been down for 96 steps, too few for a click in any case. These
  // three seconds prove that its hold never began.
  Seconds(3);
  EXPECT_EQ(clicks, (Clicks{"first"}));
}

TEST_F(ChildLockTest, DisablingAnotherLockableButtonLeavesTheHeldOneAlone) {
  Button("held", kAt);
  tovrin::UIButtonLockable& other = Button("other", {200, 100});
  Ready();
  Press(kAt);
  Seconds(1);
  auto* banner = Banner();
  ASSERT_NE(banner, nullptr);

  other.Object().SetActive(false);
  EXPECT_EQ(Banner(), banner);
  // The press, one second and these 50 frames add up to 101 steps, just the one on which the lock
  // opens.
  Frames(50);
  EXPECT_EQ(clicks, (Clicks{"held"}));
}

TEST_F(ChildLockTest, DisablingTheHeldButtonEndsTheHoldAndRemovesTheBanner) {
  tovrin::UIButtonLockable& held = Button("held", kAt);
  Ready();
  Press(kAt);
  Seconds(1);
  held.Object().SetActive(false);
  EXPECT_EQ(Banner(), nullptr);
  // Switched on again with the finger never lifted: the old hold must not resume.
  held.Object().SetActive(true);
  Seconds(3);
  EXPECT_TRUE(clicks.empty());
  EXPECT_FALSE(held.IsHeld());
}

TEST_F(ChildLockTest, AButtonDestroyedOnAnObjectThatStaysIsNotCalledByTheTimerItBorrowed) {
  // The lock counts on a timer its object already had, which outlives it.
  tovrin::UIButtonLockable& button = Button("borrower", kAt);
  // Added before Ready, because the lock looks for a timer when it is set up on the button's first
  // frame.
  auto& timer = button.Object().AddComponent<tovrin::DispatcherTimer>();
  Ready();
  // Destroys the button component only; its object and the timer stay.
  scene.Destroy(button);
  Frame();
  // Started by hand, so that a handler the button had left on the timer would be called.
  timer.Begin();
  Seconds(3);
  EXPECT_TRUE(clicks.empty());
}

TEST_F(ChildLockTest, LosingFocusEndsTheHoldAndRemovesTheBanner) {
  tovrin::UIButtonLockable& held = Button("held", kAt);
  Ready();
  Press(kAt);
  Seconds(1);
  scene.SetFocus(false);
  // No frame is stepped after the focus change, so the banner has to go within that call.
  EXPECT_EQ(Banner(), nullptr);
  EXPECT_FALSE(held.IsHeld());
  Seconds(3);
  EXPECT_TRUE(clicks.empty());
}

TEST_F(ChildLockTest, WithoutABannerTemplateTheLockLogsOnceAndStillWorks) {
  engine::LogCapture log;
  tovrin::UIButtonLockable& button = Button("bare", kAt);
  button.ChildLockPrefab = engine::Template();
  Ready();
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);

  // The second round shows that the lock can be used again and that a press without a banner logs
  // nothing more.
  for (int round = 0; round < 2; ++round) {
    Press(kAt);
    EXPECT_EQ(Banner(), nullptr);
    Seconds(2.1);
    Release(kAt);
  }
  EXPECT_EQ(clicks, (Clicks{"bare", "bare"}));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
}

TEST_F(ChildLockTest, ALockSetOnAButtonAfterItsFirstFrameStillHolds) {
  tovrin::UIButtonLockable& late = Button("late", kAt, false);
  Frame();
  Ready();
  // The button was set up while unlocked, so the lock has to take effect from this flag alone: a
  // tap no longer clicks, a full hold does.
  late.UseChildLock = true;
  Press(kAt);
  Release(kAt);
  EXPECT_TRUE(clicks.empty());
  Press(kAt);
  Seconds(2.1);
  EXPECT_EQ(clicks, (Clicks{"late"}));
}

}  // namespace
