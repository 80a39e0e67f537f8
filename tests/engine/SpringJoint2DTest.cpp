/*
 * Checks how a spring joint moves a rigid body along the x axis. The fixture puts the body at x =
 * 3 and leaves the spring's object at the origin, and physics is installed in the scene before a
 * test runs. Tests choose the body type and spring settings, let time pass through Seconds, and
 * compare positions and velocities.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Physics2D.h"
#include "engine/Rigidbody2D.h"
#include "engine/Scene.h"
#include "engine/SpringJoint2D.h"

namespace {

using engine::Rigidbody2D;
using engine::SpringJoint2D;
using engine::Vector2;

constexpr double kFixed = 0.02;

class SpringJoint2DTest : public ::testing::Test {
 protected:
  // Members are initialised in the order they are declared, so scene must stay above the objects
  // and components made from it.
  engine::Scene scene{1};
  engine::Physics2D physics;
  engine::SceneObject& bodyObject = scene.CreateObject("body");
  Rigidbody2D& body = bodyObject.AddComponent<Rigidbody2D>();
  engine::SceneObject& fixedObject = scene.CreateObject("spring");
  SpringJoint2D& spring = fixedObject.AddComponent<SpringJoint2D>();

  void SetUp() override {
    physics.Install(scene);
    spring.Body = body;
    bodyObject.SetPosition({3.0f, 0.0f, 0.0f});
  }

  void Seconds(double seconds) {
    // The quotient is rounded because it may fall just below a whole number, and a bare cast would
    // then lose a step.
    for (int i = 0; i < static_cast<int>(std::lround(seconds / kFixed)); ++i) scene.Step(kFixed);
  }
};

TEST_F(SpringJoint2DTest, ADynamicBodyIsPulledToTheFixedEndAndComesToRest) {
  body.SetType(Rigidbody2D::BodyType::Dynamic);
  spring.DampingRatio = 1.0f;
  // Five steps are enough to show the body on its way, before it comes to rest.
  Seconds(0.1);
  const float early = bodyObject.Position().x;
  EXPECT_LT(early, 3.0f);
  EXPECT_GT(early, 0.0f);

  Seconds(3.0);
  EXPECT_NEAR(bodyObject.Position().x, 0.0f, 0.01f);
  EXPECT_NEAR(body.Velocity().x, 0.0f, 0.01f);
  EXPECT_FLOAT_EQ(bodyObject.Position().y, 0.0f);
}

TEST_F(SpringJoint2DTest, TheAnchorIsAPointOfTheBodyAndTheRestLengthIsKept) {
  body.SetType(Rigidbody2D::BodyType::Dynamic);
  spring.BodyAnchor = {1.0f, 0.0f};
  spring.Distance = 0.5f;
  Seconds(4.0);
  // The body's point one unit right of its origin ends half a unit from the fixed end.
  EXPECT_NEAR(spring.AttachedEnd().x, 0.5f, 0.01f);
  // The anchored point at 0.5 minus the anchor offset of 1 puts the body's origin at -0.5.
  EXPECT_NEAR(bodyObject.Position().x, -0.5f, 0.01f);
}

TEST_F(SpringJoint2DTest, KinematicBodiesAndDisabledSpringsDoNotMove) {
  // No type has been set yet, so this part relies on a new body being kinematic.
  Seconds(1.0);
  EXPECT_FLOAT_EQ(bodyObject.Position().x, 3.0f) << "kinematic bodies ignore springs";

  body.SetType(Rigidbody2D::BodyType::Dynamic);
  spring.SetEnabled(false);
  Seconds(1.0);
  EXPECT_FLOAT_EQ(bodyObject.Position().x, 3.0f) << "a disabled spring pulls nothing";
}

TEST_F(SpringJoint2DTest, BecomingKinematicStopsTheMotionAtOnce) {
  body.SetType(Rigidbody2D::BodyType::Dynamic);
  Seconds(0.2);
  // Without motion at this point, the checks after the change of type would prove nothing.
  ASSERT_LT(body.Velocity().x, 0.0f);
  body.SetType(Rigidbody2D::BodyType::Kinematic);
  const float stoppedAt = bodyObject.Position().x;
  Seconds(0.5);
  EXPECT_FLOAT_EQ(bodyObject.Position().x, stoppedAt);
  EXPECT_EQ(body.Velocity(), Vector2{});
}

}  // namespace
