/*
 * Runs vector and rotation animations on a storyboard inside a real scene and compares the values
 * they report with values worked out by hand. Each test adds its animations through Add, calls
 * Begin on the board, then steps the scene with Frames, and the Tick handlers append to lists
 * owned by the test body. Settings such as easing or reversal are made between Add and Begin.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <vector>

#include "TovrinLib/Core/Animations/EasingFunction/BackEase.h"
#include "TovrinLib/Core/Animations/QuaternionAnimation.h"
#include "TovrinLib/Core/Animations/Storyboard.h"
#include "TovrinLib/Core/Animations/Vector2Animation.h"
#include "TovrinLib/Core/Animations/Vector3Animation.h"
#include "TovrinLib/Core/Animations/Vector4Animation.h"
#include "engine/Scene.h"

namespace {

using namespace std::chrono_literals;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

class ValueAnimationsTest : public ::testing::Test {
 protected:
  engine::Scene scene{1};
  // Built from scene, so it has to stay declared after it.
  tovrin::Storyboard& board = scene.CreateObject("owner").AddComponent<tovrin::Storyboard>();

  // Adds a one-second animation from `from` to `to` and records its values.
  template <typename Animation, typename T>
  std::shared_ptr<Animation> Add(T from, T to, std::vector<T>& values) {
    auto animation = std::make_shared<Animation>();
    animation->From = from;
    animation->To = to;
    animation->Duration = 1000ms;
    // Holds the caller's list by reference. The lists are locals of the test body and die before
    // the fixture's scene, so the scene must not be stepped once the body has returned.
    animation->Tick.Add([&values](T value) { values.push_back(value); });
    board.Children.push_back(animation);
    return animation;
  }

  void Frames(int count, double seconds) {
    for (int i = 0; i < count; ++i) scene.Step(seconds);
  }
};

TEST_F(ValueAnimationsTest, VectorsMoveEveryComponentAlongTheSameCurve) {
  std::vector<Vector2> twos;
  std::vector<Vector3> threes;
  std::vector<Vector4> fours;
  Add<tovrin::Vector2Animation>(Vector2{0, 10}, Vector2{4, -10}, twos);
  Add<tovrin::Vector3Animation>(Vector3{1, 2, 3}, Vector3{5, 2, -1}, threes);
  Add<tovrin::Vector4Animation>(Vector4{1, 1, 1, 1}, Vector4{0, 0.5f, 1, 0}, fours);
  board.Begin();

  Frames(2, 0.5);
  // Two half-second steps sample a one-second animation at 0.5 and 1: y goes from 10 to -10 and so
  // passes 0. Halves are exact in floating point, which is why plain equality works here.
  EXPECT_EQ(twos, (std::vector<Vector2>{{2, 0}, {4, -10}}));
  EXPECT_EQ(threes, (std::vector<Vector3>{{3, 2, 1}, {5, 2, -1}}));
  EXPECT_EQ(fours, (std::vector<Vector4>{{0.5f, 0.75f, 1, 0.5f}, {0, 0.5f, 1, 0}}));
}

TEST_F(ValueAnimationsTest, RotationFollowsTheArcAndEndsExactlyOnTo) {
  std::vector<Quaternion> values;
  const Quaternion from = Quaternion::Euler(0, 0, 0);
  const Quaternion to = Quaternion::Euler(0, 0, 90);
  Add<tovrin::QuaternionAnimation>(from, to, values);
  board.Begin();

  Frames(2, 0.5);
  ASSERT_EQ(values.size(), 2u);
  EXPECT_NEAR(Quaternion::Angle(from, values[0]), 45.0f, 1e-3f);
  EXPECT_NEAR(Quaternion::Angle(values[0], to), 45.0f, 1e-3f);
  // Compared exactly, unlike the halfway angles: the last value has to be To itself, free of any
  // rounding from the interpolation.
  EXPECT_EQ(values[1], to);
}

TEST_F(ValueAnimationsTest, OvershootingRotationCarriesOnPastTo) {
  std::vector<Quaternion> values;
  const Quaternion from = Quaternion::Euler(0, 0, 0);
  const Quaternion to = Quaternion::Euler(0, 0, 90);
  auto animation = Add<tovrin::QuaternionAnimation>(from, to, values);
  auto curve = std::make_shared<tovrin::BackEase>();
  curve->SetEasingMode(tovrin::EasingMode::EaseOut);
  animation->SetEasingFunction(curve);
  board.Begin();

  // Twelve steps make 1.2 s, so the animation is over even if ten additions of 0.1 fall just short
  // of its one second.
  Frames(12, 0.1);
  ASSERT_FALSE(values.empty());
  float widest = 0.0f;
  for (const Quaternion& value : values) widest = std::max(widest, Quaternion::Angle(from, value));
  EXPECT_GT(widest, 95.0f) << "a clamped interpolation would stop at 90 degrees";
  EXPECT_EQ(values.back(), to);
}

TEST_F(ValueAnimationsTest, AutoReverseSwapsVectorEnds) {
  std::vector<Vector2> values;
  auto animation = Add<tovrin::Vector2Animation>(Vector2{0, 0}, Vector2{2, 4}, values);
  animation->AutoReverse = true;
  board.Begin();

  Frames(4, 0.5);
  EXPECT_EQ(values, (std::vector<Vector2>{{1, 2}, {2, 4}, {1, 2}, {0, 0}}));
  // The way back is made by swapping the animation's own From and To, and they are still swapped
  // when it has finished.
  EXPECT_EQ(animation->From, (Vector2{2, 4}));
  EXPECT_EQ(animation->To, (Vector2{0, 0}));
}

}  // namespace
