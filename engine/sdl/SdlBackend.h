#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/Backend.h"
#include "engine/Image.h"
#include "engine/InputFeed.h"
#include "engine/Physics2D.h"
#include "engine/SoftwareRenderer.h"

struct SDL_Window;
union SDL_Event;

namespace engine::sdl {

class SdlRenderer;
class SdlTextRenderer;

// The real window: SDL video with the GPU renderer, or where there is no
// GPU (or only OpenGL drawn on the processor) our software renderer (the
// one headless runs use) drawing into the window's pixels; mouse,
// multi-touch and keys, window and application events, and frames paced at
// the platform's target frame rate. A frame that changes nothing on the
// screen is neither drawn nor shown.
//
// Keys: Escape and the phone's back key press back; F11 and Alt+Enter switch
// between the window and the full screen. Window focus reaches the scene as
// focus changes; minimising the window, or the phone sending the game to the
// background, pauses it until it comes back.
//
// The backend may outlive its scene; Close takes its services out of a scene
// that lives on.
class SdlBackend : public Backend {
 public:
  SdlBackend();
  ~SdlBackend() override;

  bool Open(Scene& scene, const BackendOptions& options) override;
  bool BeginFrame(Scene& scene) override;
  void EndFrame(Scene& scene) override;
  double FrameSeconds() override { return _frameSeconds; }
  bool SaveScreenshot(const std::filesystem::path& file) override;
  void Close(Scene& scene) override;

  // One SDL event, as the frame's pump hands it over; public so that tests
  // can feed events without a real device.
  void Handle(Scene& scene, const SDL_Event& event);

  bool Fullscreen() const;
  void SetFullscreen(bool fullscreen);
  bool CloseRequested() const { return _closeRequested; }
  SDL_Window* Window() const { return _window; }

 private:
  void Release();
  // A window larger than the display's usable area shrinks to fit it, in
  // the same shape, with one warning line.
  void FitWindowToDisplay();
  // The GPU renderer or the software one, as `choice` and the display allow;
  // false (with a log line) when neither can draw into the window.
  bool OpenRenderer(RendererChoice choice);
  void UpdateScreen(Scene& scene);
  Vector2 WindowPointToScreen(float x, float y) const;
  void SetPaused(Scene& scene, bool paused);
  void WaitForNextFrame(int targetFrameRate);
  Renderer* ActiveRenderer() const;
  // The screen no longer shows the last frame: the next one is shown whatever it draws.
  void ForgetShownFrame();
  // Draws the frame and shows it; false when it could not be shown.
  bool ShowFrame();
  bool ShowSoftwareFrame();

  SDL_Window* _window = nullptr;
  bool _videoStarted = false;
  std::unique_ptr<SdlRenderer> _renderer;         // with a GPU
  std::unique_ptr<SoftwareRenderer> _software;    // without one
  std::unique_ptr<SdlTextRenderer> _text;
  Physics2D _physics;
  InputFeed _input;
  Scene* _scene = nullptr;
  std::weak_ptr<const void> _sceneLifetime;
  std::vector<FrameRecord::Area> _changedAreas;  // of the frame being shown, kept for the next
  bool _keepLastFrame = false;
  Image _lastFrame;
  bool _closeRequested = false;
  int _windowedWidth = 1280;  // the window's size out of the full screen
  int _windowedHeight = 720;
  bool _minimised = false;
  bool _inBackground = false;
  double _frameSeconds = 1.0 / 60.0;
  std::uint64_t _frameStart = 0;
  std::uint64_t _nextFrameDue = 0;
};

}  // namespace engine::sdl
