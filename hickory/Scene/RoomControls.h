#pragma once

#include "engine/Vector2.h"

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace hickory {

class TimeGamePageBase;

// What every clock room has around its zooming layout: the mouse and the
// clock's buttons on a layer that stays put while the room zooms, the item
// hand hint's template, the clock's touch reporter and the home button in the
// screen's corner. Design pixels, y up, from the screen's centre.
class RoomControls {
 public:
  RoomControls() = delete;

  struct Layout {
    engine::Vector2 MousePosition;
    float MouseScale = 0.75f;
    int MouseDepth = 50;
    int ButtonsDepth = 70;
    int ItemHintDepth = 80;
  };

  // Beside the zoomed clock, to its right.
  static constexpr engine::Vector2 kRepeatButtonPosition{800.0f, 150.0f};
  static constexpr int kRepeatButtonSize = 200;
  static constexpr engine::Vector2 kClockHintPosition{800.0f, -110.0f};

  // Fills the page's Mouse, RepeatButton, ClockHint, HandHintPrefab,
  // TouchReporter and HomeButton; returns the layer that stays put.
  static engine::SceneObject& Build(engine::Scene& scene, engine::SceneObject& pageObject, TimeGamePageBase& page,
                                    const Layout& layout);
};

}  // namespace hickory
