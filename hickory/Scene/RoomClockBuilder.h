#pragma once

#include "engine/Vector2.h"

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace hickory {

class Clock;

// The analog clock of a clock room, in both presentations: the small one
// that hangs in the room and the big one shown while the room is zoomed in on
// it. Both are drawn from the Clock atlas at one size, so that nothing jumps
// when they swap; the big one renders its numerals for the zoomed size.
class RoomClockBuilder {
 public:
  RoomClockBuilder() = delete;

  // The clock's art: the face is 1060 pixels across, the dial's inner circle
  // 438 from its centre; the numerals sit 300 out and are 107 high.
  static constexpr float kFaceRadius = 500.0f;
  static constexpr float kNumeralRadius = 300.0f;
  static constexpr float kNumeralHeight = 107.0f;
  static constexpr float kHandPivot = 60.0f;
  // Widget depths from the clock's base depth.
  static constexpr int kDepthCount = 7;

  struct Layout {
    // The face's centre in the parent; the clock's object sits there.
    engine::Vector2 Position;
    // Parent units per art pixel.
    float ArtScale = 1.0f;
    // The parent's zoom onto the clock.
    float ZoomCoeff = 1.0f;
    int BaseDepth = 0;
  };

  // At 3:00, in its small presentation; ZoomCenter is the object's origin.
  static Clock& Build(engine::Scene& scene, engine::SceneObject& parent, const Layout& layout);
};

}  // namespace hickory
