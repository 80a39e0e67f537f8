#pragma once

#include <memory>

#include "engine/Template.h"
#include "engine/Vector2.h"

namespace engine {
class AnimatorController;
}

namespace hickory {

// The two demonstrating hands, drawn from the Hand atlas. Both templates put
// the glove so that its fingertip lies on the template's origin.
class HandHintTemplates {
 public:
  HandHintTemplates() = delete;

  static constexpr const char* kGameHandHint = "HandHint";
  static constexpr const char* kDragHandHint = "DragHandHint";
  // From the glove sprite's centre to its fingertip's opposite: where the
  // sprite goes for the fingertip to lie on the origin.
  static constexpr engine::Vector2 kFingertipToSprite{48.0f, -98.0f};

  // The game's hand (HandHint), shown with "Hand_Normal" and "Hand_Pressed".
  static engine::Template GameHandHint(int depth);
  // The library's drag hint (DragHandHint) with its state machine; `scale`
  // sizes the glove in its parent's units (240 x 280 at 1).
  static engine::Template DragHandHint(int depth, float scale = 1.0f);

  // The drag hint's states: "Idle" (hidden, the default), "Press" (taken by
  // the trigger "Press" from any state; calls Taken as the finger presses),
  // "Drag" (held pressed until the trigger "Unpress") and "Unpress" (calls
  // VisualUnpressed as the finger lifts and UnpressFinished once the glove has
  // faded, then back to "Idle").
  static std::shared_ptr<const engine::AnimatorController> DragHandController();
};

}  // namespace hickory
