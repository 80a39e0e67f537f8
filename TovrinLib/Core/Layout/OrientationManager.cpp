/*
 * Derives the orientation from the platform's size every frame and raises the static event only
 * when it differs from the stored one.
 */
#include "TovrinLib/Core/Layout/OrientationManager.h"

#include <string>

#include "engine/Log.h"
#include "engine/Scene.h"

namespace tovrin {

ScreenOrientation OrientationManager::OrientationOf(const engine::Platform& platform) {
  return platform.ScreenWidth() >= platform.ScreenHeight() ? ScreenOrientation::Landscape : ScreenOrientation::Portrait;
}

void OrientationManager::OnStart() { _orientation = OrientationOf(Scene().Platform()); }

void OrientationManager::OnUpdate() {
  const ScreenOrientation current = OrientationOf(Scene().Platform());
  if (_debugMode) engine::Log::Info("Orientation: " + std::string(ScreenOrientationName(current)));
  if (current == _orientation) return;
  // Stored before the event goes out, so a listener that asks Orientation() already gets the new
  // value.
  _orientation = current;
  orientationChangedEvent.Raise(current);
}

}  // namespace tovrin
