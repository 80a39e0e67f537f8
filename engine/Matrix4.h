#pragma once

#include "engine/Quaternion.h"
#include "engine/Vector3.h"

namespace engine {

// A 4x4 matrix for affine transforms, column-major: m[column][row].
struct Matrix4 {
  float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

  static Matrix4 Identity() { return {}; }
  static Matrix4 TRS(Vector3 translation, Quaternion rotation, Vector3 scale);

  Matrix4 operator*(const Matrix4& o) const;
  Vector3 MultiplyPoint(Vector3 p) const;
  Vector3 MultiplyVector(Vector3 v) const;
  // Inverse of an affine matrix. One flat axis (a zero scale on it, as 2D
  // code puts on z) counts as a unit axis square to the other two, so the
  // plane that is left still inverts exactly; anything flatter gives identity.
  Matrix4 InverseAffine() const;
  Vector3 Translation() const { return {m[3][0], m[3][1], m[3][2]}; }
};

}  // namespace engine
