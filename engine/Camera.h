#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Matrix4.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace engine {

class Scene;

// An orthographic camera: its object's position is the centre of the view
// and its rotation turns the view; scale is ignored. The view is
// 2 x OrthographicSize() world units high and as wide as the screen's aspect
// makes it. Screen points are pixels with the origin at the bottom left.
//
// The toolkit's UI camera has OrthographicSize 1, so one world unit is half
// the screen's height in pixels.
class Camera : public Component {
 public:
  float OrthographicSize() const { return _orthographicSize; }
  // Non-positive sizes are refused with an error line.
  void SetOrthographicSize(float halfHeight);

  // Cameras draw in order of depth, lower first.
  int Depth() const { return _depth; }
  void SetDepth(int depth) { _depth = depth; }

  // Which object layers the camera shows: bit n for layer n.
  std::uint32_t CullingMask() const { return _cullingMask; }
  void SetCullingMask(std::uint32_t mask) { _cullingMask = mask; }
  bool Shows(int layer) const { return layer >= 0 && layer < 32 && (_cullingMask >> layer) & 1u; }

  // Screen pixels per world unit.
  float PixelsPerUnit() const;

  Vector2 WorldToScreenPoint(Vector3 world) const;
  // z is that of the camera's own plane.
  Vector3 ScreenToWorldPoint(Vector2 screen) const;

  // World to screen pixels (z kept as the depth in front of the camera), for
  // transforming many vertices at once.
  Matrix4 WorldToScreenMatrix() const;
  Matrix4 ScreenToWorldMatrix() const { return WorldToScreenMatrix().InverseAffine(); }

  // Width over height of the screen.
  float Aspect() const;

  // The scene's main camera: the active, enabled camera of lowest depth
  // (the first of them in the scene's order); null when there is none.
  static Camera* Main(const engine::Scene& scene);

 private:
  float _orthographicSize = 1.0f;
  int _depth = 0;
  std::uint32_t _cullingMask = 0xffffffffu;
};

}  // namespace engine
