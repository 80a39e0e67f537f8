/*
 * Converts between world units and screen pixels for an orthographic view, and picks the enabled
 * camera of lowest depth. Both point conversions rest on WorldToScreenMatrix, one directly and one
 * through its inverse, so they stay consistent. The screen size is read from the platform on each
 * call, so nothing here has to be refreshed after a resize.
 */
#include "engine/Camera.h"

#include "engine/Log.h"
#include "engine/Scene.h"

namespace engine {

void Camera::SetOrthographicSize(float halfHeight) {
  // Negated so that NaN is refused as well; a zero would end up as the divisor in PixelsPerUnit.
  if (!(halfHeight > 0.0f)) {
    Log::Error(Describe() + ": the orthographic size must be positive, not " + std::to_string(halfHeight));
    return;
  }
  _orthographicSize = halfHeight;
}

float Camera::PixelsPerUnit() const {
  // The half height fills half the screen: 720 pixels at size 2 give 360 / 2 = 180 pixels per
  // unit.
  return static_cast<float>(Scene().Platform().ScreenHeight()) * 0.5f / _orthographicSize;
}

float Camera::Aspect() const {
  const engine::Platform& platform = Scene().Platform();
  return platform.ScreenHeight() > 0 ? static_cast<float>(platform.ScreenWidth()) / platform.ScreenHeight() : 1.0f;
}

Matrix4 Camera::WorldToScreenMatrix() const {
  const SceneObject& object = Object();
  const Matrix4 view = Matrix4::TRS(object.Position(), object.Rotation(), Vector3::One()).InverseAffine();
  const engine::Platform& platform = Scene().Platform();
  const float ppu = PixelsPerUnit();
  Matrix4 toScreen;
  toScreen.m[0][0] = ppu;
  toScreen.m[1][1] = ppu;
  // Moves the camera's own origin from the bottom-left corner to mid-screen, (640, 360) on a 1280
  // x 720 screen.
  toScreen.m[3][0] = static_cast<float>(platform.ScreenWidth()) * 0.5f;
  toScreen.m[3][1] = static_cast<float>(platform.ScreenHeight()) * 0.5f;
  return toScreen * view;
}

Vector2 Camera::WorldToScreenPoint(Vector3 world) const {
  const Vector3 screen = WorldToScreenMatrix().MultiplyPoint(world);
  return {screen.x, screen.y};
}

Vector3 Camera::ScreenToWorldPoint(Vector2 screen) const {
  return ScreenToWorldMatrix().MultiplyPoint({screen.x, screen.y, 0.0f});
}

Camera* Camera::Main(const engine::Scene& scene) {
  Camera* main = nullptr;
  for (Camera* camera : scene.FindComponents<Camera>(false)) {
    if (!camera->IsActiveAndEnabled()) continue;
    // The strict comparison lets the first camera found win among equal depths.
    if (!main || camera->Depth() < main->Depth()) main = camera;
  }
  return main;
}

}  // namespace engine
