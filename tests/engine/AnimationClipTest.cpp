/*
 * Samples clips straight onto a small Mouse, Body, Tail hierarchy, with no Animator involved, and
 * checks the poses that come out. A test adds keys under paths relative to the object handed to
 * Sample, samples at chosen times, then reads the scene objects or the fake sprite on Tail, which
 * keeps what was written to it. Other tests read back the clip's own tracks, length and events, or
 * the errors logged for targets that cannot be found.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/AnimationClip.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "tests/engine/AnimatableSpriteFake.h"

namespace {

using engine::AnimationClip;
using engine::Color;
using engine::Vector3;
using enginetest::AnimatableSpriteFake;

constexpr float kTolerance = 1e-4f;

// Angles read back in [0, 360), so a whole turn may come back as 0 or as 359.99.
void ExpectAngleNear(float actual, float expected, const std::string& where) {
  // Wraps the difference into [-180, 180), so both sides of a whole turn count as close: 359.99
  // against 0 gives fmod(899.99, 360) - 180 = -0.01. The added 540 is 180 plus a whole turn; it
  // keeps the argument of fmod positive, since fmod takes the sign of its first argument.
  const float difference = std::fmod(actual - expected + 540.0f, 360.0f) - 180.0f;
  EXPECT_NEAR(difference, 0.0f, 1e-2f) << where << ": " << actual << " for " << expected;
}

void ExpectNear(Vector3 actual, Vector3 expected, const std::string& where) {
  EXPECT_NEAR(actual.x, expected.x, kTolerance) << where;
  EXPECT_NEAR(actual.y, expected.y, kTolerance) << where;
  EXPECT_NEAR(actual.z, expected.z, kTolerance) << where;
}

class AnimationClipTest : public ::testing::Test {
 protected:
  // Must stay ahead of the references below, which are bound in declaration order to objects this
  // scene makes.
  engine::Scene scene{1};
  engine::SceneObject& root = scene.CreateObject("Mouse");
  engine::SceneObject& body = scene.CreateObject("Body", &root);
  engine::SceneObject& tail = scene.CreateObject("Tail", &body);
  AnimatableSpriteFake& sprite = tail.AddComponent<AnimatableSpriteFake>();
};

TEST_F(AnimationClipTest, NumbersInterpolateLinearlyAndHoldOutsideTheirKeys) {
  AnimationClip clip("wag");
  clip.AddPositionKey("Body/Tail", 0.0f, {0, 0, 0}).AddPositionKey("Body/Tail", 1.0f, {2, -4, 0});
  // Euler keys: 0 to 360 is a whole turn, which a rotation key could not say.
  clip.AddRotationKey("Body/Tail", 0.0f, {0, 0, 0}).AddRotationKey("Body/Tail", 2.0f, {0, 0, 360});
  // These keys sit on the parent and start later than the others, so each track has to find its
  // own place in time: at 1.0 the scale is halfway between its keys, giving x = 1 + (3 - 1) * 0.5
  // = 2.
  clip.AddScaleKey("Body", 0.5f, {1, 1, 1}).AddScaleKey("Body", 1.5f, {3, 2, 1});

  struct Case {
    float time;
    Vector3 position;
    float angle;  // as LocalEulerAngles reads it back, in [0, 360)
    Vector3 scale;
  };
  const std::vector<Case> cases = {
      {-1.0f, {0, 0, 0}, 0.0f, {1, 1, 1}},    // before every key: the first values
      {0.0f, {0, 0, 0}, 0.0f, {1, 1, 1}},
      {0.25f, {0.5f, -1, 0}, 45.0f, {1, 1, 1}}, // the scale's first key is still ahead
      {0.5f, {1, -2, 0}, 90.0f, {1, 1, 1}},
      {1.0f, {2, -4, 0}, 180.0f, {2, 1.5f, 1}},
      {1.5f, {2, -4, 0}, 270.0f, {3, 2, 1}},  // past the position's last key: held
      {9.0f, {2, -4, 0}, 0.0f, {3, 2, 1}},
  };
  for (const Case& c : cases) {
    const std::string where = "at " + std::to_string(c.time);
    clip.Sample(root, c.time);
    ExpectNear(tail.LocalPosition(), c.position, where);
    ExpectAngleNear(tail.LocalEulerAngles().z, c.angle, where);
    ExpectNear(body.LocalScale(), c.scale, where);
  }
}

TEST_F(AnimationClipTest, SpriteNamesStepWhileDepthAndColourInterpolate) {
  AnimationClip clip("blink");
  clip.AddSpriteKey("Body/Tail", 0.0f, "tail1")
      .AddSpriteKey("Body/Tail", 0.5f, "tail2")
      .AddSpriteKey("Body/Tail", 1.0f, "tail3");
  // Depth is ten times the clip time and each colour channel is one minus it, so at 0.49 they are
  // 4.9 and 0.51 while the name is still tail1. The name changes exactly at its key, not halfway
  // towards it.
  clip.AddDepthKey("Body/Tail", 0.0f, 0.0f).AddDepthKey("Body/Tail", 1.0f, 10.0f);
  clip.AddColorKey("Body/Tail", 0.0f, Color::White()).AddColorKey("Body/Tail", 1.0f, Color::Clear());

  struct Case {
    float time;
    std::string sprite;
    float depth;
    float channel;  // every channel, white fading to clear
  };
  const std::vector<Case> cases = {
      {-0.5f, "tail1", 0.0f, 1.0f}, {0.0f, "tail1", 0.0f, 1.0f},  {0.49f, "tail1", 4.9f, 0.51f},
      {0.5f, "tail2", 5.0f, 0.5f},  {0.99f, "tail2", 9.9f, 0.01f}, {1.0f, "tail3", 10.0f, 0.0f},
      {3.0f, "tail3", 10.0f, 0.0f},
  };
  for (const Case& c : cases) {
    const std::string where = "at " + std::to_string(c.time);
    clip.Sample(root, c.time);
    EXPECT_EQ(sprite.Shown(), c.sprite) << where;
    EXPECT_NEAR(sprite.depth, c.depth, kTolerance) << where;
    EXPECT_NEAR(sprite.color.r, c.channel, kTolerance) << where;
    EXPECT_NEAR(sprite.color.a, c.channel, kTolerance) << where;
  }
}

TEST_F(AnimationClipTest, KeysSortByTimeAndAKeyAtTheSameTimeReplacesTheOldOne) {
  AnimationClip clip("moves");
  // Added out of order, with 0.5 given twice. The sample at 0.75 lies midway between 5 and 10, so
  // 7.5 shows that the later value is used; with 99 it would be 54.5.
  clip.AddPositionKey("", 1.0f, {10, 0, 0})
      .AddPositionKey("", 0.0f, {0, 0, 0})
      .AddPositionKey("", 0.5f, {99, 0, 0})
      .AddPositionKey("", 0.5f, {5, 0, 0});
  clip.AddSpriteKey("Body/Tail", 0.5f, "late").AddSpriteKey("Body/Tail", 0.0f, "early");
  clip.AddSpriteKey("Body/Tail", 0.5f, "later");

  // Keys for one path and property share a track even when added in separate statements, and the
  // tracks stand in the order their first keys were added.
  ASSERT_EQ(clip.Tracks().size(), 2u);
  EXPECT_EQ(clip.Tracks()[0].times, (std::vector<float>{0.0f, 0.5f, 1.0f}));
  EXPECT_EQ(clip.Tracks()[1].sprites, (std::vector<std::string>{"early", "later"}));

  clip.Sample(root, 0.75f);
  EXPECT_NEAR(root.LocalPosition().x, 7.5f, kTolerance);
  EXPECT_EQ(sprite.Shown(), "later");
}

TEST_F(AnimationClipTest, LengthCoversKeysEventsAndTheSetLength) {
  AnimationClip clip;
  EXPECT_EQ(clip.Length(), 0.0f);

  clip.AddPositionKey("", 0.5f, {});
  EXPECT_EQ(clip.Length(), 0.5f);
  clip.AddEvent(0.75f, "Done");
  EXPECT_EQ(clip.Length(), 0.75f);
  // A set length only extends the clip. The result is the largest of the set length, the last key
  // and the last event, so 0.25 below gives way to the event at 0.75.
  clip.SetLength(2.0f);
  EXPECT_EQ(clip.Length(), 2.0f);
  clip.SetLength(0.25f);  // never shorter than what it holds
  EXPECT_EQ(clip.Length(), 0.75f);
}

TEST_F(AnimationClipTest, EventsOrderByTimeAndKeepTheOrderAddedAtOneTime) {
  AnimationClip clip;
  // b and c share a time and are added with a in between, so the sort has to be stable for b to
  // stay ahead of c.
  clip.AddEvent(0.5f, "b").AddEvent(0.0f, "a").AddEvent(0.5f, "c").AddEvent(1.0f, "d");

  std::vector<std::string> handlers;
  for (const auto& event : clip.Events()) handlers.push_back(event.handler);
  EXPECT_EQ(handlers, (std::vector<std::string>{"a", "b", "c", "d"}));
}

TEST_F(AnimationClipTest, MissingTargetsAreLoggedByPathAndTheOtherTracksStillApply) {
  engine::LogCapture log;
  AnimationClip clip("lift");
  clip.AddPositionKey("Body/Ear", 0.0f, {1, 1, 0});
  clip.AddSpriteKey("Body", 0.0f, "body1");  // Body draws nothing
  // Added after the two tracks that fail, so the tail moves only if a failed track does not end
  // the sampling.
  clip.AddPositionKey("Body/Tail", 0.0f, {3, 0, 0});

  clip.Sample(root, 0.0f);

  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "clip 'lift' animates 'Body/Ear', which is not there"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "the sprite of 'Body', which has no animatable sprite"));
  EXPECT_EQ(tail.LocalPosition().x, 3.0f);
}

}  // namespace
