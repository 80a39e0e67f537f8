#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/Backend.h"
#include "engine/Image.h"
#include "engine/InputFeed.h"
#include "engine/Physics2D.h"
#include "engine/Vector2.h"

namespace engine {
class SoftwareRenderer;
}  // namespace engine

namespace engine::sdl {
class SdlTextRenderer;
}  // namespace engine::sdl

namespace engine::headless {

// No window: the software renderer draws each frame into memory (when its
// pixels are asked for: ReadPixels, SaveScreenshot), input is
// what the test scripts, and every frame lasts exactly FrameSeconds().
//
// Scripted input and window events (focus, pause, resize, close) are taken
// in at the start of the next frame, in the order given, as the window
// backend takes in SDL's events. Positions are screen pixels with the
// origin at the bottom left.
//
// The backend may outlive its scene; Close takes its services out of a scene
// that lives on.
class HeadlessBackend : public Backend {
 public:
  static constexpr double kDefaultFrameSeconds = 1.0 / 60.0;

  explicit HeadlessBackend(double frameSeconds = kDefaultFrameSeconds);
  ~HeadlessBackend() override;

  bool Open(Scene& scene, const BackendOptions& options) override;
  bool BeginFrame(Scene& scene) override;
  void EndFrame(Scene& scene) override;
  double FrameSeconds() override { return _frameSeconds; }
  void SetFrameSeconds(double seconds) { _frameSeconds = seconds; }
  bool SaveScreenshot(const std::filesystem::path& file) override;
  void Close(Scene& scene) override;

  // --- Scripted input ----------------------------------------------------
  void TouchDown(std::int64_t finger, Vector2 position) { _input.TouchDown(finger, position); }
  void TouchMove(std::int64_t finger, Vector2 position) { _input.TouchMove(finger, position); }
  void TouchUp(std::int64_t finger, Vector2 position) { _input.TouchUp(finger, position); }
  void TouchCancel(std::int64_t finger, Vector2 position) { _input.TouchCancel(finger, position); }
  void MouseMove(Vector2 position) { _input.MouseMove(position); }
  void MouseDown(Vector2 position) { _input.MouseButton(true, position); }
  void MouseUp(Vector2 position) { _input.MouseButton(false, position); }
  void PressBack() { _input.Back(); }
  // Typing reaches the game only while its text input is on, as on a device.
  void Type(std::string_view text);
  void EraseTyped();

  // --- Window and application events ------------------------------------
  void Resize(int width, int height);
  void SetFocus(bool hasFocus) { _focus = hasFocus; }
  void SetPaused(bool paused) { _paused = paused; }
  // Like the close button: the next BeginFrame answers false.
  void RequestClose() { _closeRequested = true; }

  // The last frame drawn (empty before the first).
  Image ReadPixels();
  // Off: frames are not drawn even when asked for (ReadPixels gives the
  // clear screen). Drawing costs only when pixels are asked for anyway.
  void SetDrawing(bool drawing) { _drawing = drawing; }

  Physics2D& Physics() { return _physics; }

 private:
  void Release();

  double _frameSeconds;
  std::unique_ptr<SoftwareRenderer> _renderer;
  std::unique_ptr<sdl::SdlTextRenderer> _text;
  Physics2D _physics;
  InputFeed _input;
  Scene* _scene = nullptr;
  std::weak_ptr<const void> _sceneLifetime;
  bool _drawing = true;
  bool _drewFrame = false;
  bool _closeRequested = false;
  std::optional<bool> _focus;
  std::optional<bool> _paused;
  std::optional<std::pair<int, int>> _resize;
};

}  // namespace engine::headless
