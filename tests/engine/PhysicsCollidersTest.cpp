/*
 * Checks the geometry of box and circle colliders: which points they contain, their bounds, and
 * whether two of them overlap, under position, rotation, scale and offset. The fixture's helpers
 * build one object per collider in a shared scene, and the tests then query the colliders directly
 * without stepping it. Edges count as inside, and shapes that just touch overlap, so many cases
 * sit slightly to one side of a limit.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/BoxCollider2D.h"
#include "engine/CircleCollider2D.h"
#include "engine/Scene.h"

namespace {

using engine::BoxCollider2D;
using engine::CircleCollider2D;
using engine::Rect;
using engine::Vector2;
using engine::Vector3;

class PhysicsCollidersTest : public ::testing::Test {
 protected:
  engine::Scene scene{1};

  BoxCollider2D& Box(Vector2 size, Vector3 position = {}, float degrees = 0, Vector3 scale = Vector3::One(),
                     Vector2 offset = {}) {
    engine::SceneObject& object = scene.CreateObject("box");
    object.SetLocalPosition(position);
    object.SetLocalEulerAngles({0, 0, degrees});
    object.SetLocalScale(scale);
    BoxCollider2D& box = object.AddComponent<BoxCollider2D>();
    box.SetSize(size);
    box.SetOffset(offset);
    return box;
  }

  CircleCollider2D& Circle(float radius, Vector3 position = {}, Vector3 scale = Vector3::One()) {
    engine::SceneObject& object = scene.CreateObject("circle");
    object.SetLocalPosition(position);
    object.SetLocalScale(scale);
    CircleCollider2D& circle = object.AddComponent<CircleCollider2D>();
    circle.SetRadius(radius);
    return circle;
  }
};

TEST_F(PhysicsCollidersTest, BoxContainsPointsUnderItsTransform) {
  struct Case {
    const char* what;
    BoxCollider2D* box;
    Vector2 point;
    bool inside;
  };
  BoxCollider2D& plain = Box({4, 2});
  BoxCollider2D& moved = Box({4, 2}, {10, 5, 3});
  BoxCollider2D& turned = Box({4, 2}, {}, 90);
  BoxCollider2D& mirrored = Box({4, 2}, {}, 0, {-2, 1, 1}, {1, 0});
  BoxCollider2D& tilted = Box({2, 2}, {}, 45);
  // The tilted square has side 2, so its tips lie 1.414 from the centre: (0, 1.4) is just inside.
  // At (0.95, 0.95) the coordinates add up to 1.9, more than 1.414, so that point is outside
  // although the unturned square would hold it.
  const Case cases[] = {
      {"centre", &plain, {0, 0}, true},
      {"on the edge", &plain, {2, 1}, true},
      {"just outside", &plain, {2.01f, 0}, false},
      {"above", &plain, {0, 1.5f}, false},
      {"moved: its centre", &moved, {10, 5}, true},
      {"moved: the origin", &moved, {0, 0}, false},
      {"turned 90: now tall", &turned, {0, 1.9f}, true},
      {"turned 90: no longer wide", &turned, {1.9f, 0}, false},
      // Scale -2 on x with offset 1: the box spans x from -6 to 2.
      {"mirrored: far left", &mirrored, {-5.9f, 0}, true},
      {"mirrored: right of it", &mirrored, {2.5f, 0}, false},
      {"tilted 45: the diamond's tip", &tilted, {0, 1.4f}, true},
      {"tilted 45: the old corner", &tilted, {0.95f, 0.95f}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.box->ContainsPoint(c.point), c.inside);
    // Only x and y decide, so a far-off z must give the same answer.
    EXPECT_EQ(c.box->ContainsPoint(Vector3{c.point.x, c.point.y, 99}), c.inside);
  }
}

TEST_F(PhysicsCollidersTest, CircleContainsPointsAndScalesWithTheLargerAxis) {
  CircleCollider2D& face = Circle(1, {3, 4, 0});
  EXPECT_TRUE(face.ContainsPoint(Vector2{3, 4}));
  EXPECT_TRUE(face.ContainsPoint(Vector2{4, 4}));
  // 0.8 off on both axes is a distance of 1.13, outside the radius of 1 though inside the circle's
  // bounds.
  EXPECT_FALSE(face.ContainsPoint(Vector2{3.8f, 4.8f}));

  CircleCollider2D& stretched = Circle(1, {}, {2, -3, 1});
  // The scale's size counts and not its sign: the larger of 2 and |-3| gives 3.
  EXPECT_FLOAT_EQ(stretched.WorldRadius(), 3.0f);
  EXPECT_TRUE(stretched.ContainsPoint(Vector2{2.9f, 0}));
  EXPECT_EQ(stretched.Center(), Vector2(0, 0));

  // A negative radius is held at 0.
  face.SetRadius(-1);
  EXPECT_EQ(face.Radius(), 0.0f);
}

TEST_F(PhysicsCollidersTest, BoundsHoldTheWholeArea) {
  // Rect takes the lower left corner and the size: (1 - 2, 1 - 1) is (-1, 0).
  EXPECT_EQ(Box({4, 2}, {1, 1, 0}).Bounds(), Rect(-1, 0, 4, 2));
  const Rect tilted = Box({2, 2}, {}, 45).Bounds();
  EXPECT_NEAR(tilted.width, 2.0f * std::sqrt(2.0f), 1e-4f);
  EXPECT_NEAR(tilted.x, -std::sqrt(2.0f), 1e-4f);
  EXPECT_EQ(Circle(0.5f, {1, 1, 0}).Bounds(), Rect(0.5f, 0.5f, 1, 1));
}

TEST_F(PhysicsCollidersTest, ChildColliderFollowsItsParents) {
  engine::SceneObject& parent = scene.CreateObject("parent");
  engine::SceneObject& child = scene.CreateObject("child", &parent);
  child.SetLocalPosition({1, 0, 0});
  BoxCollider2D& box = child.AddComponent<BoxCollider2D>();
  // The parent is moved only after the collider was added, so the box has to follow later changes
  // too.
  parent.SetLocalPosition({5, 5, 0});
  parent.SetLocalEulerAngles({0, 0, 90});
  parent.SetLocalScale({2, 2, 1});
  // The child sits 2 above the parent now, and is 2 x 2.
  EXPECT_NEAR(box.Center().x, 5.0f, 1e-4f);
  // The child's offset (1, 0) is scaled to (2, 0), turned 90 degrees to (0, 2), then moved by (5,
  // 5) to (5, 7).
  EXPECT_NEAR(box.Center().y, 7.0f, 1e-4f);
  // The box covers x from 4 to 6 and y from 6 to 8, so this point is near its corner and the next
  // just past its side.
  EXPECT_TRUE(box.ContainsPoint(Vector2{5.9f, 7.9f}));
  EXPECT_FALSE(box.ContainsPoint(Vector2{6.1f, 7}));
}

TEST_F(PhysicsCollidersTest, OverlapsBetweenEveryPairOfShapes) {
  struct Case {
    const char* what;
    engine::Collider2D* a;
    engine::Collider2D* b;
    bool overlap;
  };
  BoxCollider2D& box = Box({2, 2});
  BoxCollider2D& touching = Box({2, 2}, {2, 0, 0});
  BoxCollider2D& apart = Box({2, 2}, {2.1f, 0, 0});
  BoxCollider2D& diamond = Box({2, 2}, {2.3f, 0, 0}, 45);     // tip at x 0.886: overlaps
  // Its left tip is at 1.9 - 0.707 = 1.193, past the box's side at 1.
  BoxCollider2D& cornerGap = Box({1, 1}, {1.9f, 1.9f, 0}, 45);  // beside the corner, not on it
  CircleCollider2D& circle = Circle(1, {2.5f, 0, 0});
  // This circle reaches down to 0.9 on both axes, so its bounds overlap the box's and only the
  // distance to the corner tells them apart.
  CircleCollider2D& nearCorner = Circle(0.5f, {1.4f, 1.4f, 0});  // 0.566 from the corner
  CircleCollider2D& onCorner = Circle(0.6f, {1.4f, 1.4f, 0});
  CircleCollider2D& far = Circle(1, {4.6f, 0, 0});
  // The nearest point of the box is (1, 0.5), 0.8 from the centre and so within the radius of 1.
  CircleCollider2D& beside = Circle(1, {1.8f, 0.5f, 0});
  BoxCollider2D& flat = Box({0, 0}, {0.5f, 0.5f, 0});  // a point inside the box
  // For the two circle pairs the centres are 2.1 apart: radii of 1 and 1 fall short, 1 and 1.2
  // reach.
  const Case cases[] = {
      {"box and box sharing an edge", &box, &touching, true},
      {"box and box apart", &box, &apart, false},
      {"box and a turned box", &box, &diamond, true},
      {"box and a turned box by its corner", &box, &cornerGap, false},
      {"box and circle", &box, &beside, true},
      {"box and circle apart", &box, &circle, false},
      {"circle near the corner only", &box, &nearCorner, false},
      {"circle on the corner", &box, &onCorner, true},
      {"circle and circle", &circle, &far, false},
      {"circle and circle overlapping", &circle, &Circle(1.2f, {4.6f, 0, 0}), true},
      {"a box of no size inside another", &box, &flat, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.a->Overlaps(*c.b), c.overlap);
    // The answer must not depend on which shape is asked, so each pair is tried both ways.
    EXPECT_EQ(c.b->Overlaps(*c.a), c.overlap);
  }
}

}  // namespace
