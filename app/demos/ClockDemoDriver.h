#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "TovrinLib/Core/Input/Pointer.h"
#include "TovrinLib/Toolkit/Input/PointerManipulationReporter.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "hickory/Pages/ClockModels/Clock.h"
#include "toolkit/LabelWidget.h"
#include "toolkit/Panel.h"

namespace hickory::app {

// Lets a finger or the mouse turn the demo clock's hands about its centre:
// a press on the face takes the hand whose direction is nearer, the hand
// follows the pointer, and the hour hand goes along with the minute hand,
// into the next hour past twelve and back.
class ClockDemoDriver : public engine::Component {
 public:
  engine::Ref<Clock> TargetClock;
  engine::Ref<tovrin::PointerManipulationReporter> Reporter;
  // Shows the time as digits.
  engine::Ref<toolkit::LabelWidget> TimeLabel;
  // The panel whose clip region the reporter watches; it covers the screen.
  engine::Ref<toolkit::Panel> TouchPanel;

  // Minutes first, then hours, as every caller of the clock does.
  void ShowTime(std::uint32_t hours, std::uint32_t minutes);

  // Clock angle (clockwise from 3 o'clock) of a screen point around the face's centre.
  float AngleAt(engine::Vector3 screen) const;

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void OnManipulated(const std::vector<tovrin::Pointer>& pointers);
  bool OnFace(engine::Vector3 screen) const;
  void Grab(const tovrin::Pointer& pointer);
  void Turn(float clockAngle);
  void ShowDigits();

  std::optional<std::int32_t> _pointerId;
  ClockHand _hand = ClockHand::Minutes;
  std::uint32_t _hours = 3;
  std::uint64_t _listener = 0;
};

}  // namespace hickory::app
