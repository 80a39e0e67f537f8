/*
 * Builds the two hand hints from their templates with the packed art and checks the wiring that
 * results. The drag hand is played through a full demonstration, then stopped and restarted, while
 * its visibility, sprite, position and callbacks are watched frame by frame. The game's own hand
 * is only inspected as built. Init has to come before Play, since it sets the path and the
 * duration that Play runs.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "TovrinLib/Core/HandHint/Drag/DragHandHint.h"
#include "engine/Animator.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/headless/HeadlessBackend.h"
#include "hickory/Pages/HandHint.h"
#include "hickory/Scene/HandHintTemplates.h"
#include "tests/support/PackedArtTest.h"
#include "toolkit/Root.h"
#include "toolkit/SpriteWidget.h"

namespace {

using namespace std::chrono_literals;
using hickory::HandHintTemplates;

class HandHintTemplateTest : public hickory::testing::PackedArtTest {};

// The glove is followed through its whole cycle: invisible before Play, opaque and pressed at the
// start of the drag, normal after it, and invisible again in the Idle state.
TEST_F(HandHintTemplateTest, TheDragHandShowsItselfOnlyWhileItDemonstrates) {
  engine::SceneObject& made = scene.Instantiate(HandHintTemplates::DragHandHint(50, 0.5f), &root->Object());
  auto* hint = made.GetComponentInChildren<tovrin::DragHandHint>(true);
  ASSERT_NE(hint, nullptr);
  auto* glove = made.GetComponentInChildren<toolkit::SpriteWidget>(true);
  ASSERT_NE(glove, nullptr);
  EXPECT_TRUE(glove->GetAtlas() && glove->GetAtlas()->Contains("Hand_Normal"));
  EXPECT_TRUE(glove->GetAtlas()->Contains("Hand_Pressed"));
  Frames(1);
  EXPECT_NEAR(glove->Alpha(), 0.0f, 1e-3f);

  int pressed = 0;
  int unpressed = 0;
  hint->Onpressed = [&] { ++pressed; };
  hint->Unpressed = [&] { ++unpressed; };
  // The clock's hour-hand hint: world points around the origin, 2.5 s, nothing carried.
  hint->Init({0.1f, 0.1f}, {0.3f, -0.2f}, 2500ms, nullptr, false);
  hint->Play();
  EXPECT_NEAR(made.Position().x, 0.1f, 1e-5f);
  EXPECT_NEAR(made.Position().y, 0.1f, 1e-5f);

  int frames = 0;
  // The frame limit turns a press that never comes into a failed expectation instead of an endless
  // loop.
  while (pressed == 0 && frames < 100) {
    Frames(1);
    ++frames;
  }
  EXPECT_EQ(pressed, 1);
  EXPECT_EQ(glove->Alpha(), 1.0f);
  EXPECT_EQ(glove->SpriteName(), "Hand_Pressed");

  // 125 frames for 2.5 s make 20 ms a frame.
  Frames(125);  // the 2.5 s drag
  EXPECT_NEAR(made.Position().x, 0.3f, 1e-4f);
  EXPECT_NEAR(made.Position().y, -0.2f, 1e-4f);
  // The counter carries on from the first loop and leaves out the 125 drag frames, so 400 limits
  // the two waits together.
  while (hint->IsAnimating() && frames < 400) {
    Frames(1);
    ++frames;
  }
  EXPECT_FALSE(hint->IsAnimating());
  EXPECT_EQ(unpressed, 1);
  EXPECT_EQ(glove->SpriteName(), "Hand_Normal");
  Frames(2);
  EXPECT_TRUE(hint->Animator->IsInState("Idle"));
  EXPECT_NEAR(glove->Alpha(), 0.0f, 1e-3f);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
}

TEST_F(HandHintTemplateTest, StoppedTheDragHandDisappearsAndAnotherPlayStartsAfresh) {
  engine::SceneObject& made = scene.Instantiate(HandHintTemplates::DragHandHint(50), &root->Object());
  auto* hint = made.GetComponentInChildren<tovrin::DragHandHint>(true);
  auto* glove = made.GetComponentInChildren<toolkit::SpriteWidget>(true);
  int pressed = 0;
  hint->Onpressed = [&] { ++pressed; };

  hint->Init({0, 0}, {0.4f, 0}, 2500ms, nullptr, false);
  hint->Play();
  Frames(60);
  ASSERT_EQ(pressed, 1);
  hint->Stop();
  Frames(1);
  EXPECT_NEAR(glove->Alpha(), 0.0f, 1e-3f);
  const float stoppedAt = made.Position().x;
  Frames(60);
  // An exact comparison, since after Stop nothing may write the position at all.
  EXPECT_EQ(made.Position().x, stoppedAt);

  // Played again mid-way through a demonstration, it presses again at once.
  hint->Play();
  Frames(60);
  hint->Play();
  Frames(30);
  EXPECT_EQ(pressed, 3);
  // Only 30 frames, 0.6 s, have passed since the last Play, so the hand must be in the first half
  // of the 0.4 path. A demonstration that had merely gone on would have 90 frames behind it.
  EXPECT_LT(made.Position().x, 0.2f);
}

TEST_F(HandHintTemplateTest, TheGamesHandPutsItsFingertipOnTheItemsOrigin) {
  engine::SceneObject& made = scene.Instantiate(HandHintTemplates::GameHandHint(50), &root->Object());
  auto* hint = made.GetComponent<hickory::HandHint>();
  ASSERT_NE(hint, nullptr);
  ASSERT_TRUE(hint->Hand);
  EXPECT_EQ(hint->Hand->SpriteName(), "Hand_Normal");
  EXPECT_TRUE(hint->Hand->GetAtlas()->Contains("Hand_Pressed"));
  EXPECT_EQ(hint->Hand->Object().LocalPosition(), (engine::Vector3{48, -98, 0}));
  // The depth handed to the template is the one the hand is drawn at.
  EXPECT_EQ(hint->Hand->Depth(), 50);
}

}  // namespace
