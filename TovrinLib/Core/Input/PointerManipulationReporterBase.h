#pragma once

#include <vector>

#include "TovrinLib/Core/Input/Pointer.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Vector3.h"

namespace tovrin {

class PointerManipulationReporterBase;

// Listener of a report: the reporter and this frame's pointers. The list is
// made anew for each report, so a listener may copy and keep it.
using ManipulatedEventHandler =
    engine::Event<PointerManipulationReporterBase&, const std::vector<Pointer>&>;

// Turns each frame's touches, or the mouse when nothing touches, into one
// list of pointers inside an area of the screen. It reports every frame while
// anything touches the area, and once more with an empty list when the last
// pointer has gone. Touches win over the mouse.
class PointerManipulationReporterBase : public engine::Component {
 public:
  ManipulatedEventHandler Manipulated{"Manipulated"};

  // Whether a screen point (pixels, origin bottom left) lies in the area.
  virtual bool IsPointInner(engine::Vector3 point) const = 0;

 protected:
  virtual void OnManipulated(const std::vector<Pointer>& args);

  void OnEnable() override;
  void OnUpdate() override;

  // Builds this frame's report and raises it.
  void RaiseEvent();
  std::vector<Pointer> GetTouchList() const;
  std::vector<Pointer> GetMouseList();

 private:
  bool _wasLMBDown = false;
  bool _pointsCountEqualZero = true;
  engine::Vector3 _lastMousePosition;
};

}  // namespace tovrin
