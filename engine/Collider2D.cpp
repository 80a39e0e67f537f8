/*
 * Answers overlap, point and bounds queries for circles and boxes in world space, and signs
 * colliders on and off with the scene's Physics2D. The member queries build a fresh WorldShape()
 * and pass it to the static Shape functions, so they follow the transform without a cache. Overlap
 * tests that involve a box project both shapes onto candidate axes and look for a gap.
 */
#include "engine/Collider2D.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/Physics2D.h"
#include "engine/Rigidbody2D.h"
#include "engine/Scene.h"

namespace engine {

namespace {

// Compared with squared lengths as well as areas; as a squared length it stands for an edge of
// 1e-6 units.
constexpr float kAreaEpsilon = 1e-12f;

// Starts inside out, so the first projected corner sets both ends.
struct Interval {
  float min = std::numeric_limits<float>::max();
  float max = std::numeric_limits<float>::lowest();
};

Interval Project(const std::array<Vector2, 4>& corners, Vector2 axis) {
  Interval interval;
  for (const Vector2& p : corners) {
    const float d = Vector2::Dot(p, axis);
    interval.min = std::min(interval.min, d);
    interval.max = std::max(interval.max, d);
  }
  return interval;
}

// Positive when b points counter-clockwise from a, negative when clockwise, zero when they are
// parallel.
float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

// Edge normals of a box outline; a box of no width or height contributes
// the normal of the segment it has become, a point none.
void AddAxes(const std::array<Vector2, 4>& corners, std::vector<Vector2>& axes) {
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const Vector2 edge = corners[(i + 1) % corners.size()] - corners[i];
    // An edge this short has no dependable direction to normalise.
    if (edge.SquaredLength() <= kAreaEpsilon) continue;
    // Unit length matters to CircleOverlapsBox, which compares projections with a radius in world
    // units.
    axes.push_back(Vector2{-edge.y, edge.x}.Normalized());
  }
}

bool BoxesOverlap(const std::array<Vector2, 4>& a, const std::array<Vector2, 4>& b) {
  std::vector<Vector2> axes;
  AddAxes(a, axes);
  AddAxes(b, axes);
  // No axis at all means that both boxes have shrunk to points.
  if (axes.empty()) return a[0] == b[0];
  for (const Vector2& axis : axes) {
    const Interval pa = Project(a, axis);
    const Interval pb = Project(b, axis);
    // One axis with a gap proves the boxes apart. The comparison is strict, so intervals that
    // merely touch, such as 0..1 and 1..2, leave no gap.
    if (pa.max < pb.min || pb.max < pa.min) return false;
  }
  return true;
}

bool CircleOverlapsBox(Vector2 center, float radius, const std::array<Vector2, 4>& box) {
  std::vector<Vector2> axes;
  AddAxes(box, axes);
  // The axis towards the nearest corner closes the gap that edge normals
  // leave at the corners.
  const Vector2* nearest = &box[0];
  for (const Vector2& p : box) {
    if ((p - center).SquaredLength() < (*nearest - center).SquaredLength()) nearest = &p;
  }
  // Take a box from (0, 0) to (1, 1) and a circle of radius 1 at (1.8, 1.8). Along x and y the
  // circle reaches down to 0.8 and seems to overlap, but the corner is about 1.13 away, and this
  // axis shows the gap.
  const Vector2 toCorner = *nearest - center;
  if (toCorner.SquaredLength() > kAreaEpsilon) axes.push_back(toCorner.Normalized());
  if (axes.empty()) return true;  // the box is a point at the centre
  for (const Vector2& axis : axes) {
    const Interval pb = Project(box, axis);
    const float c = Vector2::Dot(center, axis);
    if (pb.max < c - radius || c + radius < pb.min) return false;
  }
  return true;
}

}  // namespace

Vector2 Collider2D::Center() const {
  const Vector3 world = Object().TransformPoint({_offset.x, _offset.y, 0.0f});
  return {world.x, world.y};
}

bool Collider2D::ContainsPoint(Vector2 world) const { return ShapeContains(WorldShape(), world); }

Rect Collider2D::Bounds() const { return ShapeBounds(WorldShape()); }

bool Collider2D::Overlaps(const Collider2D& other) const { return ShapesOverlap(WorldShape(), other.WorldShape()); }

Rigidbody2D* Collider2D::AttachedRigidbody() const { return Object().GetComponentInParent<Rigidbody2D>(); }

bool Collider2D::ShapesOverlap(const Shape& a, const Shape& b) {
  if (a.circle && b.circle) {
    // Squared distances spare the root, and touching counts: radii 1 and 2 with centres 3 apart
    // give 9 <= 9.
    const float reach = a.radius + b.radius;
    return (a.center - b.center).SquaredLength() <= reach * reach;
  }
  if (a.circle) return CircleOverlapsBox(a.center, a.radius, b.corners);
  if (b.circle) return CircleOverlapsBox(b.center, b.radius, a.corners);
  return BoxesOverlap(a.corners, b.corners);
}

bool Collider2D::ShapeContains(const Shape& shape, Vector2 point) {
  if (shape.circle) return (point - shape.center).SquaredLength() <= shape.radius * shape.radius;
  const auto& c = shape.corners;
  // A mirrored box winds the other way round: the point only has to lie on
  // the same side of every edge.
  const float area = Cross(c[1] - c[0], c[2] - c[0]) + Cross(c[2] - c[0], c[3] - c[0]);
  // The sum is twice the signed area. A box flattened to a line or point contains nothing, not
  // even points on it.
  if (std::fabs(area) <= kAreaEpsilon) return false;
  // The usual corner order runs clockwise, so an unmirrored box has a negative area and a mirrored
  // one a positive area.
  const float sign = area > 0.0f ? 1.0f : -1.0f;
  for (std::size_t i = 0; i < c.size(); ++i) {
    const Vector2 edge = c[(i + 1) % c.size()] - c[i];
    // The cross product is the edge length times the distance from the edge. Scaling the tolerance
    // by that length lets a point lie 1e-5 units outside whatever the size of the box.
    if (sign * Cross(edge, point - c[i]) < -1e-5f * std::sqrt(edge.SquaredLength())) return false;
  }
  return true;
}

Rect Collider2D::ShapeBounds(const Shape& shape) {
  if (shape.circle) {
    return {shape.center.x - shape.radius, shape.center.y - shape.radius, 2 * shape.radius, 2 * shape.radius};
  }
  Vector2 min = shape.corners[0], max = shape.corners[0];
  for (const Vector2& p : shape.corners) {
    min = {std::min(min.x, p.x), std::min(min.y, p.y)};
    max = {std::max(max.x, p.x), std::max(max.y, p.y)};
  }
  return Rect::FromMinMax(min, max);
}

// Without a Physics2D service the collider is not registered, but the shape queries still work. A
// subclass that overrides OnEnable or OnDisable has to call these versions to keep the
// registration in step.
void Collider2D::OnEnable() {
  if (Physics2D* physics = Scene().Service<Physics2D>()) physics->Add(*this);
}

void Collider2D::OnDisable() {
  if (Physics2D* physics = Scene().Service<Physics2D>()) physics->Remove(*this);
}

}  // namespace engine
