#include <gtest/gtest.h>

#include <memory>

#include "engine/AnimationClip.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "hickory/Pages/Hall/Elevator.h"

namespace {

using hickory::Elevator;

// Exact in binary, so the ride's 2.5 s fall on a frame boundary.
constexpr double kFrame = 0.125;
constexpr float kDown = -400.0f;
constexpr float kUp = 300.0f;
constexpr float kClipSeconds = 2.0f;

// Whoever starts the ride owns its routine, as the hall's page does.
class Owner : public engine::Component {};

class ElevatorTest : public ::testing::Test {
 protected:
  ElevatorTest() {
    auto clip = std::make_shared<engine::AnimationClip>("Raise");
    clip->AddPositionKey("Cabin", 0.0f, {0, kDown, 0}).AddPositionKey("Cabin", kClipSeconds, {0, kUp, 0});
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddState("Raise", clip);
    elevator.Animation = lift.AddComponent<engine::Animator>(controller);
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) scene.Step(kFrame);
  }

  float CabinY() const { return cabin.LocalPosition().y; }

  engine::LogCapture log;
  engine::Scene scene{1};
  engine::SceneObject& lift = scene.CreateObject("Lift");
  engine::SceneObject& cabin = scene.CreateObject("Cabin", &lift);
  Elevator& elevator = lift.AddComponent<Elevator>();
  Owner& owner = scene.CreateObject("Page").AddComponent<Owner>();
  int ended = 0;
};

TEST_F(ElevatorTest, InitPutsTheFirstFrameBackAndNothingMovesAfterIt) {
  Frames(8);
  ASSERT_GT(CabinY(), kDown) << "the default state plays until the lift is initialised";

  elevator.Init();
  EXPECT_FLOAT_EQ(CabinY(), kDown);
  Frames(24);
  EXPECT_FLOAT_EQ(CabinY(), kDown);
  EXPECT_TRUE(elevator.Animation->CurrentStateName().empty());
}

TEST_F(ElevatorTest, TheRideEndsTwoAndAHalfSecondsAfterItStarts) {
  elevator.Init();
  owner.StartRoutine(elevator.MoveUpAnimation([this] { ++ended; }));
  Frames(8);  // 1 s
  EXPECT_GT(CabinY(), kDown);
  EXPECT_LT(CabinY(), kUp);

  Frames(11);  // 2.375 s: the clip is done, the wait is not
  EXPECT_FLOAT_EQ(CabinY(), kUp);
  EXPECT_EQ(ended, 0);
  Frames(2);
  EXPECT_EQ(ended, 1);
  Frames(40);
  EXPECT_EQ(ended, 1);
}

TEST_F(ElevatorTest, AStoppedRideNeverEndsAndInitBringsTheLiftDown) {
  elevator.Init();
  engine::RoutineHandle ride = owner.StartRoutine(elevator.MoveUpAnimation([this] { ++ended; }));
  Frames(8);
  ride.Stop();
  elevator.Init();
  Frames(40);
  EXPECT_EQ(ended, 0);
  EXPECT_FLOAT_EQ(CabinY(), kDown);

  // So does an owner that goes inactive, as a page that is left.
  owner.StartRoutine(elevator.MoveUpAnimation([this] { ++ended; }));
  Frames(4);
  owner.Object().SetActive(false);
  Frames(40);
  EXPECT_EQ(ended, 0);
}

TEST_F(ElevatorTest, WithoutAClipItSaysSoAndTheEndActionStillFollows) {
  Elevator& bare = scene.CreateObject("Bare lift").AddComponent<Elevator>();
  bare.Init();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Elevator on 'Bare lift'"));

  // A room never waits for a lift that cannot move.
  owner.StartRoutine(bare.MoveUpAnimation([this] { ++ended; }));
  Frames(21);
  EXPECT_EQ(ended, 1);
}

}  // namespace
