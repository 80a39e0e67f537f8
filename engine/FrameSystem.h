#pragma once

namespace engine {

class Scene;

// An engine subsystem that takes part in the frame: touch dispatch, physics,
// animation, drawing. The scene calls each registered system at its points of
// the frame, in the order of their priority (lower first).
class FrameSystem {
 public:
  virtual ~FrameSystem() = default;

  virtual void OnInput(Scene& scene) {}        // after the backend filled Input
  virtual void OnFixedStep(Scene& scene) {}    // after the components' fixed steps
  virtual void OnUpdated(Scene& scene) {}      // after the per-frame steps and routines
  virtual void OnDraw(Scene& scene) {}         // the frame is drawn here
  virtual void OnEndOfFrame(Scene& scene) {}   // after the end-of-frame routines
};

}  // namespace engine
