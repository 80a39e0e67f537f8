/*
 * Builds rotations from angles, turns them back into angles, applies them to vectors and blends
 * between them. The formulas expect unit length, so blends end in Normalized. A quaternion and its
 * negation are the same rotation, which the blends and Angle allow for.
 */
#include "engine/Quaternion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Maths.h"

namespace engine {

namespace {

constexpr float kDegToRad = kDegreesToRadians;
constexpr float kRadToDeg = kRadiansToDegrees;

// Brings an angle into [0, 360): -90 becomes 270. A tiny negative such as -0.000001 rounds to
// exactly 360 when 360 is added, which the last test turns into 0.
float WrapDegrees(float degrees) {
  float wrapped = std::fmod(degrees, 360.0f);
  if (wrapped < 0.0f) wrapped += 360.0f;
  if (wrapped >= 360.0f) wrapped -= 360.0f;
  return wrapped;
}

}  // namespace

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
  const Vector3 n = axis.Normalized();
  // A quaternion holds half the angle: 90 degrees about z gives z and w of about 0.707 each.
  const float half = degrees * kDegToRad * 0.5f;
  const float s = std::sin(half);
  return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
  const Quaternion qx = AngleAxis(xDegrees, {1, 0, 0});
  const Quaternion qy = AngleAxis(yDegrees, {0, 1, 0});
  const Quaternion qz = AngleAxis(zDegrees, {0, 0, 1});
  return qy * qx * qz;
}

Vector3 Quaternion::EulerAngles() const {
  // Inverse of Euler(): R = Ry * Rx * Rz.
  const Quaternion q = Normalized();
  const float sinX = 2.0f * (q.w * q.x - q.y * q.z);
  float ex, ey, ez;
  if (std::fabs(sinX) >= 0.99999f) {
    // Gimbal lock: put everything into y.
    ex = std::copysign(90.0f, sinX);
    // With x at 90 or -90, y and z turn about the same line and only their combination can be
    // recovered: Euler(90, 30, 10) comes back as (90, 20, 0).
    ey = std::atan2(2.0f * (q.w * q.y - q.x * q.z), 1.0f - 2.0f * (q.y * q.y + q.z * q.z)) * kRadToDeg;
    ez = 0.0f;
  } else {
    // asin stays within -90..90, so the angles may differ from those given to Euler while the
    // rotation is the same: (100, 0, 0) comes back as (80, 180, 180).
    ex = std::asin(sinX) * kRadToDeg;
    ey = std::atan2(2.0f * (q.x * q.z + q.w * q.y), 1.0f - 2.0f * (q.x * q.x + q.y * q.y)) * kRadToDeg;
    ez = std::atan2(2.0f * (q.x * q.y + q.w * q.z), 1.0f - 2.0f * (q.x * q.x + q.z * q.z)) * kRadToDeg;
  }
  return {WrapDegrees(ex), WrapDegrees(ey), WrapDegrees(ez)};
}

Quaternion Quaternion::Normalized() const {
  const float length = std::sqrt(x * x + y * y + z * z + w * w);
  if (length < 1e-12f) return Identity();
  return {x / length, y / length, z / length, w / length};
}

Vector3 Quaternion::operator*(Vector3 v) const {
  const Vector3 u{x, y, z};
  // Two cross products replace the full product q * v * inverse; this holds only at unit length.
  const Vector3 t = Vector3::Cross(u, v) * 2.0f;
  return v + t * w + Vector3::Cross(u, t);
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  // Negating one end keeps its rotation but makes the blend take the shorter way round.
  if (Dot(a, b) < 0.0f) b = {-b.x, -b.y, -b.z, -b.w};
  return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                    a.w + (b.w - a.w) * t}
      .Normalized();
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
  return SlerpUnclamped(a, b, std::clamp(t, 0.0f, 1.0f));
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
  float cosine = Dot(a, b);
  if (cosine < 0.0f) {
    b = {-b.x, -b.y, -b.z, -b.w};
    cosine = -cosine;
  }
  // Nearly the same rotation: the sine below would divide by almost zero.
  if (cosine > 0.9995f) {
    return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                      a.w + (b.w - a.w) * t}
        .Normalized();
  }
  const float angle = std::acos(cosine);
  const float sa = std::sin((1.0f - t) * angle) / std::sin(angle);
  const float sb = std::sin(t * angle) / std::sin(angle);
  return Quaternion{a.x * sa + b.x * sb, a.y * sa + b.y * sb, a.z * sa + b.z * sb,
                    a.w * sa + b.w * sb}
      .Normalized();
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
  const float dot = std::min(std::fabs(Dot(a.Normalized(), b.Normalized())), 1.0f);
  // Rotations less than about 0.16 degrees apart count as equal, which hides rounding noise near a
  // dot of 1.
  return dot > 0.999999f ? 0.0f : std::acos(dot) * 2.0f * kRadToDeg;
}

}  // namespace engine
