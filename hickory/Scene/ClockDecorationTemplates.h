#pragma once

#include "engine/Vector2.h"

namespace engine {
class Scene;
class SceneObject;
}

namespace hickory {

class ClockBird;
class ClockDoor;
class ClockHint;

// The clock's decorations, drawn from the Decorations atlas. Design pixels,
// y up; each piece is built at its parent's origin for the room to place.
class ClockDecorationTemplates {
 public:
  ClockDecorationTemplates() = delete;

  // The bird's beak and, between the bird and its beak, where the item it
  // holds goes (the top of a key's bow tucked under the closed beak); both
  // from the bird's centre.
  static constexpr engine::Vector2 kBeakOffset{0.0f, -47.0f};
  static constexpr engine::Vector2 kHeldItemOffset{0.0f, -167.0f};
  static constexpr int kBirdBeakFrames = 4;

  // The door frames "Door_0" (closed) to "Door_5" (open); one widget depth.
  static ClockDoor& BuildDoor(engine::Scene& scene, engine::SceneObject& parent, int depth);
  // The bird (depth) and its beak (depth + 2), leaving depth + 1 for the
  // item it holds. Built hidden, at its small scale, as if inside the clock.
  static ClockBird& BuildBird(engine::Scene& scene, engine::SceneObject& parent, int depth);
  // The hint button at the parent's origin and its display, which places
  // itself in the screen's lower right corner; depths depth to depth + 1.
  static ClockHint& BuildClockHint(engine::Scene& scene, engine::SceneObject& parent, int depth);
};

}  // namespace hickory
