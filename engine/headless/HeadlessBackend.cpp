/*
 * Runs a scene without a window, with a software renderer, a text renderer and physics that it
 * owns and lends to the scene as services. Setters between frames only store requests; BeginFrame
 * applies them in a fixed order (size, focus, pause, then input) and starts the drawing, and
 * EndFrame counts the frame if its picture changed. Open must come first for anything to be drawn,
 * and Close takes the services back before the objects behind them are destroyed.
 */
#include "engine/headless/HeadlessBackend.h"

#include "engine/ImageCodec.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/SoftwareRenderer.h"
#include "engine/TextRenderer.h"
#include "engine/sdl/SdlTextRenderer.h"

namespace engine::headless {

HeadlessBackend::HeadlessBackend(double frameSeconds) : _frameSeconds(frameSeconds) {}

HeadlessBackend::~HeadlessBackend() {
  // A scene that is already gone has no services left to take back.
  if (_scene && !_sceneLifetime.expired()) {
    Close(*_scene);
  } else {
    Release();
  }
}

bool HeadlessBackend::Open(Scene& scene, const BackendOptions& options) {
  _renderer = std::make_unique<SoftwareRenderer>(options.width, options.height);
  _text = std::make_unique<sdl::SdlTextRenderer>();
  _scene = &scene;
  _sceneLifetime = scene.Lifetime();
  scene.Platform().SetScreen(_renderer->OutputWidth(), _renderer->OutputHeight());
  scene.SetService<Renderer>(_renderer.get());
  scene.SetService<TextRenderer>(_text.get());
  _physics.Install(scene);
  return true;
}

// The check happens at the call, not when the input is applied: text sent before text input is on
// is lost.
void HeadlessBackend::Type(std::string_view text) {
  if (_scene && _scene->Platform().TextInputActive()) _input.Text(text);
}

void HeadlessBackend::EraseTyped() {
  if (_scene && _scene->Platform().TextInputActive()) _input.Erase();
}

// Only the latest size is kept, and each side is at least 1: Resize(0, 600) becomes 1 by 600.
void HeadlessBackend::Resize(int width, int height) { _resize = {std::max(width, 1), std::max(height, 1)}; }

bool HeadlessBackend::BeginFrame(Scene& scene) {
  // A close request wins over everything else waiting, so no further input reaches the scene.
  if (_closeRequested) return false;
  if (_resize && _renderer) {
    _renderer->Resize(_resize->first, _resize->second);
    scene.Platform().SetScreen(_renderer->OutputWidth(), _renderer->OutputHeight());
  }
  _resize.reset();
  if (_focus && *_focus != scene.HasFocus()) scene.SetFocus(*_focus);
  if (_paused && *_paused != scene.Paused()) scene.SetPaused(*_paused);
  _focus.reset();
  _paused.reset();

  _input.Apply(scene.Input());
  // Cheap: the renderer draws only when the pixels are asked for.
  if (_renderer) {
    _renderer->BeginFrame();
    _drewFrame = true;
  }
  return true;
}

void HeadlessBackend::EndFrame(Scene&) {
  if (!_renderer) return;
  // Shown as a window would show it; drawn only when its pixels are asked for.
  if (_renderer->FrameChanged()) {
    _renderer->MarkFrameShown();
    ++_framesShown;
  }
  // Not drawing: what was submitted is dropped unseen.
  if (!_drawing) _renderer->BeginFrame();
}

Image HeadlessBackend::ReadPixels() {
  if (!_renderer || !_drewFrame) return {};
  return _renderer->ReadPixels();
}

bool HeadlessBackend::SaveScreenshot(const std::filesystem::path& file) {
  const Image frame = ReadPixels();
  if (frame.Empty()) {
    Log::Error("No frame was drawn to save as " + file.string());
    return false;
  }
  return SavePng(frame, file);
}

void HeadlessBackend::Close(Scene& scene) {
  _physics.Uninstall();
  // Clear a service only if it is still ours, so a replacement set by someone else stays.
  if (scene.Service<Renderer>() == _renderer.get()) scene.SetService<Renderer>(nullptr);
  if (scene.Service<TextRenderer>() == _text.get()) scene.SetService<TextRenderer>(nullptr);
  Release();
}

void HeadlessBackend::Release() {
  _physics.Uninstall();
  _renderer.reset();
  _text.reset();
  _scene = nullptr;
  _sceneLifetime.reset();
}

}  // namespace engine::headless
