/*
 * Checks that a transform with one zero scale axis can still be inverted on the plane that
 * remains, and that world positions set below such an object depend on this. Points go forward
 * through a TRS matrix and back through its inverse; the last test takes the same route through a
 * parent and child in a scene.
 */
#include <gtest/gtest.h>

#include "engine/Matrix4.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"

namespace {

using engine::Matrix4;
using engine::Quaternion;
using engine::Vector3;

void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// 2D code scales by (s, s, 0): the plane must still invert, or every world
// position set below such an object lands in the wrong place.
TEST(Matrix4FlatAxisTest, AFlatAxisStillInvertsThePlaneThatIsLeft) {
  struct Case {
    const char* name;
    Vector3 scale;
    Vector3 euler;
  };
  for (const Case c : {Case{"flat z", {2.0f, 3.0f, 0.0f}, {0, 0, 30}}, Case{"flat x", {0.0f, 1.5f, 1.0f}, {0, 0, 0}},
                       Case{"flat z, mirrored", {-0.5f, 0.5f, 0.0f}, {0, 0, -90}}}) {
    SCOPED_TRACE(c.name);
    const Matrix4 m = Matrix4::TRS({10.0f, -4.0f, 0.0f}, Quaternion::Euler(c.euler), c.scale);
    const Matrix4 inverse = m.InverseAffine();
    // Points of the plane the flat axis leaves come back exactly.
    for (const Vector3 p : {Vector3{0, 0, 0}, Vector3{1.0f, 2.0f, 0.0f}, Vector3{-3.0f, 0.5f, 0.0f}}) {
      // Moves the sample into the surviving plane: with x flat, (1, 2, 0) becomes (0, 1, 2),
      // because a local x would be lost on the way forward.
      const Vector3 local = c.scale.x == 0.0f ? Vector3{0.0f, p.x, p.y} : p;
      ExpectNear(inverse.MultiplyPoint(m.MultiplyPoint(local)), local);
    }
  }
}

TEST(Matrix4FlatAxisTest, MoreThanOneFlatAxisFallsBackToIdentity) {
  // Two zero axes leave only a line, so the result ignores even the translation of 5.
  const Matrix4 inverse = Matrix4::TRS({5, 5, 0}, Quaternion::Identity(), {2.0f, 0.0f, 0.0f}).InverseAffine();
  ExpectNear(inverse.MultiplyPoint({1, 2, 3}), {1, 2, 3});
}

TEST(Matrix4FlatAxisTest, WorldPositionsBelowAFlatScaledParentLandWhereAsked) {
  engine::Scene scene(1);
  engine::SceneObject& layout = scene.CreateObject("Layout");
  layout.SetLocalPosition({100.0f, 50.0f, 0.0f});
  layout.SetLocalScale({2.0f, 2.0f, 0.0f});
  engine::SceneObject& child = scene.CreateObject("Child", &layout);

  child.SetPosition({40.0f, -10.0f, 0.0f});
  // (40 - 100) / 2 and (-10 - 50) / 2 both give -30.
  ExpectNear(child.LocalPosition(), {-30.0f, -30.0f, 0.0f});
  ExpectNear(child.Position(), {40.0f, -10.0f, 0.0f});
}

}  // namespace
