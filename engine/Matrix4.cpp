/*
 * Builds, multiplies, applies and inverts affine transforms that act on column vectors. Columns 0
 * to 2 hold the images of the x, y and z axes, and column 3 holds the translation. Applying and
 * inverting take the bottom row to be 0, 0, 0, 1 and do not read it. A matrix that cannot be
 * inverted as it stands is first repaired by a helper, then inverted in a second call.
 */
#include "engine/Matrix4.h"

#include <cmath>

namespace engine {

// Scale acts first, then rotation, then translation; q must have unit length, or the columns are
// no pure rotation. A quarter turn about z (z = w = 0.7071) with s.x = 2 gives column 0 = (0, 2,
// 0): x now points along y, doubled.
Matrix4 Matrix4::TRS(Vector3 t, Quaternion q, Vector3 s) {
  const float x = q.x, y = q.y, z = q.z, w = q.w;
  Matrix4 r;
  r.m[0][0] = (1 - 2 * (y * y + z * z)) * s.x;
  r.m[0][1] = (2 * (x * y + z * w)) * s.x;
  r.m[0][2] = (2 * (x * z - y * w)) * s.x;
  r.m[0][3] = 0;
  r.m[1][0] = (2 * (x * y - z * w)) * s.y;
  r.m[1][1] = (1 - 2 * (x * x + z * z)) * s.y;
  r.m[1][2] = (2 * (y * z + x * w)) * s.y;
  r.m[1][3] = 0;
  r.m[2][0] = (2 * (x * z + y * w)) * s.z;
  r.m[2][1] = (2 * (y * z - x * w)) * s.z;
  r.m[2][2] = (1 - 2 * (x * x + y * y)) * s.z;
  r.m[2][3] = 0;
  r.m[3][0] = t.x;
  r.m[3][1] = t.y;
  r.m[3][2] = t.z;
  r.m[3][3] = 1;
  return r;
}

// The right operand acts first: (a * b) moves a point by b, then by a.
Matrix4 Matrix4::operator*(const Matrix4& o) const {
  Matrix4 r;
  for (int c = 0; c < 4; ++c) {
    for (int row = 0; row < 4; ++row) {
      r.m[c][row] = m[0][row] * o.m[c][0] + m[1][row] * o.m[c][1] + m[2][row] * o.m[c][2] +
                    m[3][row] * o.m[c][3];
    }
  }
  return r;
}

Vector3 Matrix4::MultiplyPoint(Vector3 p) const {
  return {m[0][0] * p.x + m[1][0] * p.y + m[2][0] * p.z + m[3][0],
          m[0][1] * p.x + m[1][1] * p.y + m[2][1] * p.z + m[3][1],
          m[0][2] * p.x + m[1][2] * p.y + m[2][2] * p.z + m[3][2]};
}

// Leaves out column 3, so directions and offsets turn and scale but are not shifted.
Vector3 Matrix4::MultiplyVector(Vector3 v) const {
  return {m[0][0] * v.x + m[1][0] * v.y + m[2][0] * v.z, m[0][1] * v.x + m[1][1] * v.y + m[2][1] * v.z,
          m[0][2] * v.x + m[1][2] * v.y + m[2][2] * v.z};
}

namespace {

// Axes are tested by squared length, so one shorter than about 1e-6 counts as flat.
constexpr float kFlatAxis = 1e-12f;

Vector3 Axis(const Matrix4& matrix, int column) {
  return {matrix.m[column][0], matrix.m[column][1], matrix.m[column][2]};
}

float SquaredLength(Vector3 v) { return Vector3::Dot(v, v); }

// The matrix with its one flat axis replaced by a unit axis square to the
// other two; the identity when no such axis can be found.
Matrix4 WithFlatAxisRaised(const Matrix4& matrix) {
  int flat = -1;
  for (int column = 0; column < 3; ++column) {
    if (SquaredLength(Axis(matrix, column)) >= kFlatAxis) continue;
    if (flat >= 0) return Matrix4::Identity();
    flat = column;
  }
  if (flat < 0) return Matrix4::Identity();

  // Taking the other two axes in cyclic order keeps the result right-handed: for a flat z this is
  // x cross y. The new determinant is, but for rounding, the length of this product.
  const Vector3 normal = Vector3::Cross(Axis(matrix, (flat + 1) % 3), Axis(matrix, (flat + 2) % 3));
  const float length = std::sqrt(SquaredLength(normal));
  if (length < kFlatAxis) return Matrix4::Identity();
  Matrix4 raised = matrix;
  raised.m[flat][0] = normal.x / length;
  raised.m[flat][1] = normal.y / length;
  raised.m[flat][2] = normal.z / length;
  return raised;
}

}  // namespace

Matrix4 Matrix4::InverseAffine() const {
  // Invert the 3x3 part, then the translation.
  const float a = m[0][0], b = m[1][0], c = m[2][0];
  const float d = m[0][1], e = m[1][1], f = m[2][1];
  const float g = m[0][2], h = m[1][2], i = m[2][2];
  const float det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
  // Scale (2, 3, 0) has determinant 0; its z axis is raised to (0, 0, 1), the determinant becomes
  // 6, and the inverse scales by 1/2, 1/3 and 1.
  if (std::fabs(det) < 1e-20f) return WithFlatAxisRaised(*this).InverseAffine();
  const float inv = 1.0f / det;
  Matrix4 r;
  r.m[0][0] = (e * i - f * h) * inv;
  r.m[1][0] = (c * h - b * i) * inv;
  r.m[2][0] = (b * f - c * e) * inv;
  r.m[0][1] = (f * g - d * i) * inv;
  r.m[1][1] = (a * i - c * g) * inv;
  r.m[2][1] = (c * d - a * f) * inv;
  r.m[0][2] = (d * h - e * g) * inv;
  r.m[1][2] = (b * g - a * h) * inv;
  r.m[2][2] = (a * e - b * d) * inv;
  const Vector3 t = Translation();
  // Solving p' = A p + t for p gives inverse(A) p' - inverse(A) t, so this needs the 3x3 part of r
  // finished first.
  r.m[3][0] = -(r.m[0][0] * t.x + r.m[1][0] * t.y + r.m[2][0] * t.z);
  r.m[3][1] = -(r.m[0][1] * t.x + r.m[1][1] * t.y + r.m[2][1] * t.z);
  r.m[3][2] = -(r.m[0][2] * t.x + r.m[1][2] * t.y + r.m[2][2] * t.z);
  return r;
}

}  // namespace engine
