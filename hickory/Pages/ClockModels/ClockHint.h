#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "hickory/ClockState.h"
#include "toolkit/SpriteWidget.h"

namespace tovrin {
class DispatcherTimer;
}

namespace hickory {

// The small button beside the zoomed clock: pressed, it shows the asked time
// as digits in the screen's lower right corner for three seconds.
class ClockHint : public engine::Component {
 public:
  static constexpr engine::Duration kDisplayTime{3000};
  // Design pixels (of the 2048 x 1536 layout) between the display and the screen's edges.
  static constexpr float kDisplayMargin = 20.0f;

  // --- Scene configuration -------------------------------------------------
  // The digital display; its origin is its lower right corner.
  engine::Ref<engine::SceneObject> DisplayLayout;
  engine::Ref<toolkit::SpriteWidget> Button;
  engine::Ref<toolkit::SpriteWidget> HoursTensView;
  engine::Ref<toolkit::SpriteWidget> HoursView;
  engine::Ref<toolkit::SpriteWidget> MinutesTensView;
  engine::Ref<toolkit::SpriteWidget> MinutesView;

  // The time to show; shows the button and hides the display.
  void Init(ClockState clockState);

  // What the button does: the digits for three seconds.
  void ShowDisplay();

  std::string TypeName() const override { return "ClockHint"; }

 protected:
  void OnCreate() override;

 private:
  void PlaceDisplay();
  void HideDisplay();

  ClockState _clockState;
  engine::Ref<tovrin::DispatcherTimer> _displayTimer;
};

}  // namespace hickory
