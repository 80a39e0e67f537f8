/*
 * Feeds raw touch, mouse, back and typing events into InputFeed and checks the per-frame state
 * that Apply writes into Input. Events wait in the feed until Apply, and each Apply stands for one
 * frame. Moves of one finger merge within a frame, while a press and its release are spread over
 * two frames so that a game polling once per frame sees both.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Input.h"
#include "engine/InputFeed.h"

namespace {

using engine::Input;
using engine::InputFeed;
using engine::TouchPhase;
using engine::Vector2;

class InputFeedTest : public ::testing::Test {
 protected:
  Input input;
  InputFeed feed;

  // A missing touch fails the test here, and the returned Canceled only satisfies the return type.
  TouchPhase PhaseOf(std::int64_t id) const {
    for (const engine::Touch& touch : input.Touches()) {
      if (touch.id == id) return touch.phase;
    }
    ADD_FAILURE() << "no touch " << id;
    return TouchPhase::Canceled;
  }
};

TEST_F(InputFeedTest, AFingerFollowsDownMoveUpOverFrames) {
  feed.TouchDown(3, {10, 20});
  feed.Apply(input);
  ASSERT_EQ(input.TouchCount(), 1u);
  EXPECT_EQ(PhaseOf(3), TouchPhase::Began);
  EXPECT_EQ(input.Touches()[0].position, Vector2(10, 20));

  // A frame without events still matters: it turns Began into Stationary and, further down,
  // removes a finger that has Ended.
  feed.Apply(input);
  EXPECT_EQ(PhaseOf(3), TouchPhase::Stationary);

  feed.TouchMove(3, {15, 20});
  feed.TouchMove(3, {18, 24});
  feed.Apply(input);
  EXPECT_EQ(PhaseOf(3), TouchPhase::Moved);
  // The delta spans both moves of the frame: from (10, 20) to (18, 24) is (8, 4), not just the
  // last step.
  EXPECT_EQ(input.Touches()[0].delta, Vector2(8, 4));

  feed.TouchUp(3, {18, 24});
  feed.Apply(input);
  EXPECT_EQ(PhaseOf(3), TouchPhase::Ended);
  feed.Apply(input);
  EXPECT_EQ(input.TouchCount(), 0u);
}

TEST_F(InputFeedTest, ATapWithinOneFrameIsSeenDownThenUp) {
  feed.TouchDown(1, {5, 5});
  feed.TouchMove(1, {6, 5});
  feed.TouchUp(1, {6, 5});
  feed.TouchDown(2, {50, 50});  // another finger is not held back
  // Only finger 1's down is applied; its move and up stay queued, which is why Pending is true.
  feed.Apply(input);
  EXPECT_EQ(PhaseOf(1), TouchPhase::Began);
  EXPECT_EQ(PhaseOf(2), TouchPhase::Began);
  EXPECT_TRUE(feed.Pending());

  feed.Apply(input);
  EXPECT_EQ(PhaseOf(1), TouchPhase::Ended);
  EXPECT_EQ(PhaseOf(2), TouchPhase::Stationary);
  EXPECT_FALSE(feed.Pending());
}

TEST_F(InputFeedTest, ACancelledFingerEndsAsCancelled) {
  feed.TouchDown(1, {5, 5});
  feed.Apply(input);
  feed.TouchCancel(1, {5, 5});
  feed.Apply(input);
  EXPECT_EQ(PhaseOf(1), TouchPhase::Canceled);
}

TEST_F(InputFeedTest, AClickWithinOneFrameIsSeenPressedThenReleased) {
  feed.MouseMove({100, 200});
  feed.MouseButton(true, {100, 200});
  feed.MouseButton(false, {101, 200});
  feed.Apply(input);
  EXPECT_TRUE(input.MousePresent());
  EXPECT_TRUE(input.MouseButtonDown());
  EXPECT_TRUE(input.MouseButton());
  // The release at (101, 200) is held back together with its position, so the press is seen where
  // it happened.
  EXPECT_EQ(input.MousePosition(), Vector2(100, 200));

  feed.Apply(input);
  EXPECT_TRUE(input.MouseButtonUp());
  EXPECT_FALSE(input.MouseButton());
  EXPECT_EQ(input.MousePosition(), Vector2(101, 200));

  // Down and up are edges that last one frame, so an empty Apply clears them.
  feed.Apply(input);
  EXPECT_FALSE(input.MouseButtonUp());
  EXPECT_FALSE(input.MouseButtonDown());
}

TEST_F(InputFeedTest, BackLastsOneFrame) {
  feed.Back();
  feed.Apply(input);
  EXPECT_TRUE(input.BackPressed());
  feed.Apply(input);
  EXPECT_FALSE(input.BackPressed());
}

TEST_F(InputFeedTest, TypingKeepsItsOrderAndLastsOneFrame) {
  using engine::TextEdit;
  feed.Text("Zo");
  feed.Text("\xC3\xAB");  // pieces of one run of typing are one insertion
  // The erase splits the typing: the two pieces before it join into one insertion, and the "e"
  // after it starts a new one.
  feed.Erase();
  feed.Text("e");
  feed.Apply(input);
  EXPECT_EQ(input.TextEdits(), (std::vector<TextEdit>{{TextEdit::Kind::Insert, "Zo\xC3\xAB"},
                                                      {TextEdit::Kind::Erase, ""},
                                                      {TextEdit::Kind::Insert, "e"}}));
  feed.Apply(input);
  EXPECT_TRUE(input.TextEdits().empty());
}

}  // namespace
