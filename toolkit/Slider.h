#pragma once

#include "engine/Vector2.h"
#include "toolkit/ProgressBar.h"

namespace toolkit {

// A progress bar that a finger or the mouse sets by pressing and dragging
// along its widget (its object needs a collider for touches).
class Slider : public ProgressBar {
 public:
  // Whether touches move it.
  bool Interactive = true;

  // The value at a screen point, along the slider's widget.
  float ValueAt(engine::Vector2 screen) const;

 protected:
  void OnStart() override;

 private:
  bool _hooked = false;
};

}  // namespace toolkit
