#include "app/Backends.h"

#include "engine/Log.h"
#include "engine/Scene.h"

namespace hickory::app {

namespace {

// Steps frames of a fixed length with no window and no drawing.
class FixedFrameBackend : public engine::Backend {
 public:
  explicit FixedFrameBackend(double frameSeconds) : _frameSeconds(frameSeconds) {}

  bool Open(engine::Scene& scene, const engine::BackendOptions& options) override {
    scene.Platform().SetScreen(options.width, options.height);
    return true;
  }
  bool BeginFrame(engine::Scene& scene) override {
    scene.Input().BeginFrame();
    return true;
  }
  void EndFrame(engine::Scene&) override {}
  double FrameSeconds() override { return _frameSeconds; }

 private:
  double _frameSeconds;
};

class MissingWindowBackend : public engine::Backend {
 public:
  bool Open(engine::Scene&, const engine::BackendOptions&) override {
    engine::Log::Error("This build has no window backend; run with --headless");
    return false;
  }
  bool BeginFrame(engine::Scene&) override { return false; }
  void EndFrame(engine::Scene&) override {}
  double FrameSeconds() override { return 0.0; }
};

}  // namespace

std::unique_ptr<engine::Backend> MakeWindowBackend() { return std::make_unique<MissingWindowBackend>(); }

std::unique_ptr<engine::Backend> MakeHeadlessBackend(double frameSeconds) {
  return std::make_unique<FixedFrameBackend>(frameSeconds);
}

}  // namespace hickory::app
