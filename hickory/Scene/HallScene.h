#pragma once

#include <memory>

#include "engine/Vector2.h"

namespace engine {
class AnimationClip;
class Scene;
class SceneObject;
}  // namespace engine

namespace hickory {

class HallPage;

// The hall page: the room that zooms (wall, clock with its door, the chest
// whose drawers hold the batteries, the battery box and the lift with the
// cheese in its cabin), the mouse beside it, the clock's touch reporter and
// the buttons. Design pixels of the 2048 x 1536 layout, y up, from the
// screen's centre.
class HallScene {
 public:
  HallScene() = delete;

  static constexpr const char* kPageName = "HallPage";
  static constexpr int kCheeseKind = 4;

  // The small clock hangs above the chest; zoomed in, the layout grows by
  // kZoomCoeff about the face's centre, as in every clock room.
  static constexpr engine::Vector2 kClockCentre{-200.0f, 240.0f};
  static constexpr float kClockArtScale = 0.44f;
  static constexpr float kZoomCoeff = 2.5f;

  // The cabin's way up, from the lift's origin, and how long the clip takes
  // (the page waits a little longer before the cheese is named).
  static constexpr engine::Vector2 kCabinDown{0.0f, -460.0f};
  static constexpr engine::Vector2 kCabinUp{0.0f, 380.0f};
  static constexpr float kRideSeconds = 2.4f;

  // The lift's move up: the cabin's track "Cabin" below the lift's object.
  static std::shared_ptr<engine::AnimationClip> LiftClip();

  // Built inactive, under `application`, for the application to stack.
  static HallPage& Build(engine::Scene& scene, engine::SceneObject& application);
};

}  // namespace hickory
