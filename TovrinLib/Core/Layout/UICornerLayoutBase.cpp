/*
 * Remembers the screen size of the last layout and compares it each frame, so a run-once widget is
 * redrawn only after a resize.
 */
#include "TovrinLib/Core/Layout/UICornerLayoutBase.h"

#include "engine/Scene.h"

namespace tovrin {

void UICornerLayoutBase::RedrawForScreen() {
  const engine::Platform& platform = Scene().Platform();
  // Noted first, so the next frame compares with the size this redraw was made for.
  _laidOutScreen = {static_cast<float>(platform.ScreenWidth()), static_cast<float>(platform.ScreenHeight())};
  Redraw();
}

void UICornerLayoutBase::OnStart() { RedrawForScreen(); }

void UICornerLayoutBase::OnUpdate() {
  const engine::Platform& platform = Scene().Platform();
  const engine::Vector2 screen{static_cast<float>(platform.ScreenWidth()), static_cast<float>(platform.ScreenHeight())};
  if (!RunOnlyOnce || screen != _laidOutScreen) RedrawForScreen();
}

}  // namespace tovrin
