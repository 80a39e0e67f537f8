#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace engine {

class Scene;

// What a window draws with: the GPU where there is a real one, else the
// engine's software renderer (Automatic), or either as asked.
enum class RendererChoice { Automatic, Gpu, Software };

struct BackendOptions {
  std::string title = "Hickory";
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  RendererChoice renderer = RendererChoice::Automatic;
  // Keep a copy of every frame before it is shown, so that SaveScreenshot
  // has one to save (a shown frame cannot be read back from every GPU).
  bool keepLastFrame = false;
};

// Where the scene's frames come from and go to: a real window with audio and
// input, or the headless stand-in that tests step.
class Backend {
 public:
  virtual ~Backend() = default;

  // Opens the window or its stand-in; false (with one log line that says why)
  // when it cannot.
  virtual bool Open(Scene& scene, const BackendOptions& options) = 0;

  // Gathers this frame's input and window events into the scene; false once
  // the player closed the window.
  virtual bool BeginFrame(Scene& scene) = 0;

  // Shows the drawn frame, unless it would show just what the screen shows
  // already, and waits for the next one at the target frame rate.
  virtual void EndFrame(Scene& scene) = 0;

  // How many frames were shown: frames that changed nothing on the screen
  // are neither drawn nor shown, and not counted.
  std::uint64_t FramesShown() const { return _framesShown; }

  // How long the frame that is about to run lasts, in unscaled seconds.
  virtual double FrameSeconds() = 0;

  // Saves the last drawn frame as a PNG; false (with a log line) when it cannot.
  virtual bool SaveScreenshot(const std::filesystem::path& file) { return false; }

  virtual void Close(Scene& scene) {}

 protected:
  std::uint64_t _framesShown = 0;
};

}  // namespace engine
