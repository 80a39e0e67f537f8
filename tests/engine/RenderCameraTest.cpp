/*
 * Checks an orthographic camera's mapping between world and screen points, and how it is chosen
 * and which layers it shows. Each test starts from a fresh scene with one camera on a 1280 x 720
 * screen, then changes that camera, its object or the screen and asks again. Screen points have
 * their origin at the bottom left, so the camera's own position lands on the screen's centre.
 */
#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace {

using engine::Camera;
using engine::Vector2;
using engine::Vector3;

void ExpectNear(Vector2 actual, Vector2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

class RenderCameraTest : public ::testing::Test {
 protected:
  // Members are built in this order: the object needs the scene and the camera needs the object,
  // and both are references into what the scene holds.
  engine::Scene scene{1};
  engine::SceneObject& object = scene.CreateObject("UICamera");
  Camera& camera = object.AddComponent<Camera>();

  void SetUp() override { scene.Platform().SetScreen(1280, 720); }
};

TEST_F(RenderCameraTest, UiCameraMakesOneWorldUnitHalfTheScreenHeight) {
  EXPECT_FLOAT_EQ(camera.PixelsPerUnit(), 360.0f);
  EXPECT_FLOAT_EQ(camera.Aspect(), 1280.0f / 720.0f);

  struct Case {
    Vector3 world;
    Vector2 screen;
  };
  const Case cases[] = {
      {{0, 0, 0}, {640, 360}},       // the centre of the screen
      {{0, 1, 0}, {640, 720}},       // the top edge
      {{0, -1, 0}, {640, 0}},        // the bottom edge
      {{1, 0.5f, 5}, {1000, 540}},   // depth does not move a point
      {{-16.0f / 9.0f, -1, 0}, {0, 0}},  // the lower-left corner
  };
  for (const Case& c : cases) {
    ExpectNear(camera.WorldToScreenPoint(c.world), c.screen);
    // Only x and y are compared on the way back, since the projection drops depth.
    const Vector3 back = camera.ScreenToWorldPoint(c.screen);
    EXPECT_NEAR(back.x, c.world.x, 1e-4f);
    EXPECT_NEAR(back.y, c.world.y, 1e-4f);
  }
}

TEST_F(RenderCameraTest, MovedZoomedAndTurnedCamerasMapAndInvertConsistently) {
  object.SetPosition({2, 1, -10});
  // 720 / 2 / 2 gives 180 pixels a unit, so a point two units above the camera is 360 pixels above
  // the centre.
  camera.SetOrthographicSize(2);  // zoomed out: twice the world in view
  ExpectNear(camera.WorldToScreenPoint({2, 1, 0}), {640, 360});
  ExpectNear(camera.WorldToScreenPoint({2, 3, 0}), {640, 720});

  // Turning the camera 90 degrees counter-clockwise turns the world clockwise on the screen.
  object.SetEulerAngles({0, 0, 90});
  ExpectNear(camera.WorldToScreenPoint({2, 3, 0}), {640 + 360, 360});

  for (const Vector2 screen : {Vector2{0, 0}, Vector2{1280, 720}, Vector2{100, 650}}) {
    ExpectNear(camera.WorldToScreenPoint(camera.ScreenToWorldPoint(screen)), screen);
  }
  // The point comes back at the camera's own z, here -10.
  const Vector3 onPlane = camera.ScreenToWorldPoint({10, 10});
  EXPECT_NEAR(onPlane.z, -10.0f, 1e-4f);
}

TEST_F(RenderCameraTest, FollowsTheScreenSize) {
  scene.Platform().SetScreen(800, 1000);
  EXPECT_FLOAT_EQ(camera.PixelsPerUnit(), 500.0f);
  ExpectNear(camera.WorldToScreenPoint({0, 0, 0}), {400, 500});
}

// A refused size leaves the old one, 1, in place and logs one error a call.
TEST_F(RenderCameraTest, RefusesANonPositiveSize) {
  engine::LogCapture log;
  camera.SetOrthographicSize(0);
  camera.SetOrthographicSize(-3);
  EXPECT_FLOAT_EQ(camera.OrthographicSize(), 1.0f);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
}

TEST_F(RenderCameraTest, MainCameraIsTheActiveOneOfLowestDepth) {
  engine::SceneObject& other = scene.CreateObject("SceneCamera");
  Camera& scenery = other.AddComponent<Camera>();
  camera.SetDepth(5);
  scenery.SetDepth(-1);
  EXPECT_EQ(Camera::Main(scene), &scenery);
  // An inactive object and a disabled component both take a camera out of the choice; with neither
  // left, the result is null.
  other.SetActive(false);
  EXPECT_EQ(Camera::Main(scene), &camera);
  camera.SetEnabled(false);
  EXPECT_EQ(Camera::Main(scene), nullptr);
}

TEST_F(RenderCameraTest, CullingMaskSaysWhichLayersItShows) {
  EXPECT_TRUE(camera.Shows(0));
  EXPECT_TRUE(camera.Shows(31));
  camera.SetCullingMask(1u << 5);
  EXPECT_TRUE(camera.Shows(5));
  EXPECT_FALSE(camera.Shows(0));
  // Layers run from 0 to 31, one per mask bit; numbers outside that are answered with false.
  EXPECT_FALSE(camera.Shows(-1));
  EXPECT_FALSE(camera.Shows(32));
}

}  // namespace
