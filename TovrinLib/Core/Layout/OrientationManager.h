#pragma once

#include "TovrinLib/Core/Layout/ScreenOrientation.h"
#include "engine/Component.h"
#include "engine/Event.h"

namespace engine {
class Platform;
}

namespace tovrin {

// Watches the screen's orientation and tells whoever listens when it turns.
class OrientationManager : public engine::Component {
 public:
  static inline engine::Event<ScreenOrientation> orientationChangedEvent{"orientationChangedEvent"};

  // Writes the orientation to the log every frame.
  bool DebugMode() const { return _debugMode; }
  void SetDebugMode(bool debug) { _debugMode = debug; }

  static ScreenOrientation OrientationOf(const engine::Platform& platform);
  ScreenOrientation Orientation() const { return _orientation; }

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  bool _debugMode = false;
  ScreenOrientation _orientation = ScreenOrientation::Landscape;
};

}  // namespace tovrin
