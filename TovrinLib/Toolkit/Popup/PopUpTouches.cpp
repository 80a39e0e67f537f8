/*
 * Switches button colliders on or off and hands the fitting of touch areas to the toolkit,
 * skipping an empty reference.
 */
#include "TovrinLib/Toolkit/Popup/PopUpTouches.h"

#include "engine/Collider2D.h"
#include "toolkit/WidgetTouchArea.h"

namespace tovrin {

void PopUpTouches::SetTouchable(const engine::Ref<engine::SceneObject>& button, bool touchable) {
  engine::SceneObject* object = button.Get();
  if (!object) return;
  // The collider is written only when its state differs, so callers may repeat this every update.
  if (auto* collider = object->GetComponent<engine::Collider2D>(); collider && collider->Enabled() != touchable) {
    collider->SetEnabled(touchable);
  }
}

void PopUpTouches::FitToWidget(const engine::Ref<engine::SceneObject>& button, engine::Vector2 scale) {
  if (engine::SceneObject* object = button.Get()) toolkit::WidgetTouchArea::Fit(*object, scale);
}

}  // namespace tovrin
