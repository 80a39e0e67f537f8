#pragma once

#include "TovrinLib/Core/Input/PointerManipulationReporterBase.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "toolkit/Panel.h"

namespace tovrin {

// The pointer reporter of a toolkit scene: its area is the clip region of the
// clipping panel that its object belongs to. The region is read as screen
// pixels around the screen's centre, which is how scenes with a reporter are
// laid out (panels at the root's scale).
class PointerManipulationReporter : public PointerManipulationReporterBase {
 public:
  bool IsPointInner(engine::Vector3 point) const override;

 protected:
  void OnStart() override;

 private:
  engine::Ref<toolkit::Panel> _uiPanel;
  engine::Ref<engine::SceneObject> _panelTransform;
};

}  // namespace tovrin
