/*
 * Steps a scene by hand to check how a bird's beak opens frame by frame and how the bird grows out
 * of the clock and shrinks back. The fixture gives it a beak sprite and an atlas without sprites,
 * so the beak is judged by sprite name alone. Tests start an animation, run fixed steps, then read
 * the name, the scale, the active flag or a callback counter.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/Scene.h"
#include "engine/Time.h"
#include "hickory/Pages/ClockModels/ClockBird.h"
#include "toolkit/Atlas.h"
#include "toolkit/SpriteWidget.h"

namespace {

using hickory::ClockBird;
using Frames = std::vector<std::string>;

// 300 ms beak frames tick every 16 steps of 20 ms.
constexpr int kStepsPerBeakFrame = 16;

class DecorationBirdTest : public ::testing::Test {
 protected:
  // The scene must stay the first member, because the references below point at things created
  // inside it.
  engine::Scene scene{1};
  engine::SceneObject& object = scene.CreateObject("Bird");
  toolkit::SpriteWidget& beak = scene.CreateObject("Beak", &object).AddComponent<toolkit::SpriteWidget>();
  ClockBird& bird = object.AddComponent<ClockBird>();

  void SetUp() override {
    bird.Atlas = std::make_shared<toolkit::Atlas>("Decorations", nullptr);
    bird.Mouth = beak;
    bird.CountSprites = 4;
    scene.Step(0.0);
  }

  void Steps(int count) {
    for (int i = 0; i < count; ++i) scene.Step(engine::Time::kFixedStep);
  }

  // Samples once per tick, so a beak that has stopped shows up as the same name repeated.
  Frames BeakFrames(int ticks) {
    Frames seen;
    for (int i = 0; i < ticks; ++i) {
      Steps(kStepsPerBeakFrame);
      seen.push_back(beak.SpriteName());
    }
    return seen;
  }

  float Scale() const { return object.LocalScale().x; }
};

TEST_F(DecorationBirdTest, TheBeakOpensFrameByFrameAndStaysOpen) {
  bird.CloseMouth();
  EXPECT_EQ(beak.SpriteName(), "BirdMouth_1");
  EXPECT_EQ(beak.GetAtlas(), bird.Atlas);

  bird.ShowOpenMouthAnimation();
  EXPECT_TRUE(bird.IsMouthOpened);
  EXPECT_EQ(BeakFrames(5), (Frames{"BirdMouth_2", "BirdMouth_3", "BirdMouth_4", "BirdMouth_4", "BirdMouth_4"}));

  // Asked again while open: nothing to see.
  bird.ShowOpenMouthAnimation();
  EXPECT_EQ(BeakFrames(3), (Frames{"BirdMouth_4", "BirdMouth_4", "BirdMouth_4"}));

  bird.CloseMouth();
  EXPECT_FALSE(bird.IsMouthOpened);
  EXPECT_EQ(beak.SpriteName(), "BirdMouth_1");
  bird.ShowOpenMouthAnimation();
  EXPECT_EQ(BeakFrames(1), (Frames{"BirdMouth_2"}));
}

TEST_F(DecorationBirdTest, ComesOutEasingInOverTheCuckooAndGoesBackInQuickly) {
  bird.MinScale = 0.2f;
  int out = 0;
  bird.ShowOutAnimation([&] { ++out; });
  // A storyboard reports its first value on the frame after Begin.
  Steps(1);
  // Sixty steps of 20 ms make 1.2 s, so index 29 is the value at 0.6 s, where 0.5 cubed gives
  // 0.125 and an expected scale of 0.3.
  std::vector<float> scales;
  for (int i = 0; i < 60; ++i) {
    Steps(1);
    scales.push_back(Scale());
  }
  // Cubic ease-in: at half time a fifth of the way plus an eighth of the rest.
  EXPECT_NEAR(scales[29], 0.2f + 0.8f * 0.125f, 0.02f);
  EXPECT_FLOAT_EQ(scales.back(), 1.0f);
  EXPECT_EQ(object.LocalScale().z, 0.0f);
  Steps(2);
  EXPECT_EQ(out, 1);
  EXPECT_TRUE(object.ActiveSelf());

  int in = 0;
  bird.ShowInAnimation([&] { ++in; });
  Steps(8);
  EXPECT_GT(Scale(), 0.2f);
  EXPECT_LT(Scale(), 1.0f);
  Steps(8);
  EXPECT_EQ(in, 1);
  EXPECT_FALSE(object.ActiveSelf());
  EXPECT_FLOAT_EQ(Scale(), 0.2f);
}

TEST_F(DecorationBirdTest, ComingOutAgainReplacesTheRunningAnimation) {
  int first = 0;
  int second = 0;
  bird.ShowOutAnimation([&] { ++first; });
  Steps(20);
  bird.ShowOutAnimation([&] { ++second; });
  // Two seconds are enough for either run to finish, so a first callback that had survived the
  // replacement would have been counted.
  Steps(100);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

}  // namespace
