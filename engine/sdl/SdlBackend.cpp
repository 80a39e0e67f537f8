#include "engine/sdl/SdlBackend.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <thread>

#include "engine/ImageCodec.h"
#include "engine/Log.h"
#include "engine/PixelSize.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/TextRenderer.h"
#include "engine/sdl/GpuProbe.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/sdl/SdlTextRenderer.h"

namespace engine::sdl {

namespace {

// A frame longer than this (a breakpoint, a window drag, the game coming back
// from the background) counts as this long, so that time does not jump.
constexpr double kMaxFrameSeconds = 0.25;
constexpr float kDefaultDpi = 96.0f;

struct LanguageName {
  const char* code;
  const char* name;
};

// The few languages the game may be localised to, by their ISO 639-1 code.
constexpr LanguageName kLanguages[] = {
    {"en", "English"}, {"ru", "Russian"},  {"uk", "Ukrainian"}, {"de", "German"},   {"fr", "French"},
    {"es", "Spanish"}, {"it", "Italian"},  {"pt", "Portuguese"}, {"pl", "Polish"},  {"nl", "Dutch"},
    {"tr", "Turkish"}, {"ja", "Japanese"}, {"ko", "Korean"},    {"zh", "Chinese"}, {"cs", "Czech"},
};

std::string SystemLanguage() {
  SDL_Locale* locales = SDL_GetPreferredLocales();
  std::string language = "English";
  if (locales && locales[0].language) {
    const std::string code = locales[0].language;
    for (const LanguageName& known : kLanguages) {
      if (code == known.code) language = known.name;
    }
  }
  SDL_free(locales);
  return language;
}

}  // namespace

SdlBackend::SdlBackend() = default;

SdlBackend::~SdlBackend() {
  // A scene that is already gone has no services left to take back.
  if (_scene && !_sceneLifetime.expired()) {
    Close(*_scene);
  } else {
    Release();
  }
}

void SdlBackend::FitWindowToDisplay() {
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
  const PixelSize asked{_windowedWidth, _windowedHeight};
  const PixelSize fitted = asked.FittedWithin({usable.w, usable.h});
  if (fitted.FitsWithin(asked) && asked.FitsWithin(fitted)) return;
  Log::Warning("A window of " + std::to_string(asked.width) + "x" + std::to_string(asked.height) +
               " is larger than the display shows (" + std::to_string(usable.w) + "x" + std::to_string(usable.h) +
               "); opening it at " + std::to_string(fitted.width) + "x" + std::to_string(fitted.height));
  _windowedWidth = fitted.width;
  _windowedHeight = fitted.height;
}

bool SdlBackend::Open(Scene& scene, const BackendOptions& options) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    Log::Error(std::string("Cannot open a window (") + SDL_GetError() + "); run with --headless to play without one");
    return false;
  }
  _videoStarted = true;

  // Where no display answers, SDL falls back to drivers that show nothing.
  // Those serve only when asked for by name (SDL_VIDEODRIVER, as tests do).
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  const bool invisible = driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0);
  if (invisible && !(asked && SDL_strcasecmp(asked, driver) == 0)) {
    Log::Error("Cannot open a window (there is no display); run with --headless to play without one");
    Close(scene);
    return false;
  }

  // The game is laid out for landscape screens: a phone keeps it so, turned either way.
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  _windowedWidth = std::max(options.width, 1);
  _windowedHeight = std::max(options.height, 1);
  FitWindowToDisplay();
  _window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, _windowedWidth,
                             _windowedHeight, flags);
  if (!_window) {
    Log::Error(std::string("Cannot open a window (") + SDL_GetError() + "); run with --headless to play without one");
    Close(scene);
    return false;
  }
  if (!OpenRenderer(options.renderer)) {
    Close(scene);
    return false;
  }

  _text = std::make_unique<SdlTextRenderer>();
  _scene = &scene;
  _sceneLifetime = scene.Lifetime();
  _keepLastFrame = options.keepLastFrame;
  scene.SetService<Renderer>(ActiveRenderer());
  scene.SetService<TextRenderer>(_text.get());
  _physics.Install(scene);

  engine::Platform& platform = scene.Platform();
  platform.SetSystemLanguage(SystemLanguage());
  // Typing is delivered only while a field asks for it; on phones starting
  // it raises the on-screen keyboard.
  SDL_StopTextInput();
  platform.SetTextInputHandler([](bool active, bool) {
    if (active) {
      SDL_StartTextInput();
    } else {
      SDL_StopTextInput();
    }
  });
  platform.SetUrlOpener([](const std::string& url) {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    Log::Error("Cannot open " + url + ": " + SDL_GetError());
    return false;
  });
  UpdateScreen(scene);

  _frameStart = SDL_GetPerformanceCounter();
  _nextFrameDue = _frameStart;
  return true;
}

bool SdlBackend::OpenRenderer(RendererChoice choice) {
  // Why the software renderer draws, when it does.
  std::string why;
  if (choice == RendererChoice::Software) {
    why = "--renderer software asks for it";
  } else if (choice == RendererChoice::Automatic) {
    if (std::optional<std::string> reason = NoGpuReason(SDL_GetCurrentVideoDriver())) why = *reason;
  }
  if (why.empty()) {
    _renderer = SdlRenderer::ForWindow(_window);
    const std::string gl = _renderer ? CurrentGlRendererName() : std::string();
    if (!_renderer) {
      why = "no GPU renderer is available";
    } else if (choice == RendererChoice::Automatic && IsSoftwareGl(gl)) {
      _renderer.reset();
      why = "the display's OpenGL (" + gl + ") draws on the processor";
    } else {
      Log::Info("Drawing on the GPU with SDL's " + _renderer->DriverName() + " renderer" +
                (gl.empty() ? std::string() : " (" + gl + ")"));
      return true;
    }
  }

  // Frames are drawn on the processor straight into the window's pixels,
  // which must then be the window system's own, not a GPU texture that SDL
  // would otherwise put behind them.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_Surface* surface = SDL_GetWindowSurface(_window);
  if (!surface) {
    // A window system without pixels of its own to draw into (a Wayland
    // session): OpenGL, even drawn on the processor, still shows the game.
    const std::string error = SDL_GetError();
    _renderer = SdlRenderer::ForWindow(_window);
    if (_renderer) {
      Log::Warning("The window has no pixels to draw into (" + error + "); drawing with SDL's " +
                   _renderer->DriverName() + " renderer instead");
      return true;
    }
    Log::Error("Cannot draw into the window: " + error);
    return false;
  }
  _software = std::make_unique<SoftwareRenderer>(surface->w, surface->h);
  Log::Info("Drawing with the engine's software renderer: " + why);
  return true;
}

void SdlBackend::Close(Scene& scene) {
  _physics.Uninstall();
  if (scene.Service<Renderer>() == ActiveRenderer()) scene.SetService<Renderer>(nullptr);
  if (scene.Service<TextRenderer>() == _text.get()) scene.SetService<TextRenderer>(nullptr);
  scene.Platform().SetTextInputHandler(nullptr);
  Release();
}

Renderer* SdlBackend::ActiveRenderer() const {
  if (_renderer) return _renderer.get();
  return _software.get();
}

void SdlBackend::Release() {
  _physics.Uninstall();
  _renderer.reset();
  _software.reset();
  _text.reset();
  if (_window) SDL_DestroyWindow(_window);
  _window = nullptr;
  if (_videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  _videoStarted = false;
  _scene = nullptr;
  _sceneLifetime.reset();
}

void SdlBackend::UpdateScreen(Scene& scene) {
  if (_software) {
    // The window's surface is made anew at each change of size.
    if (SDL_Surface* surface = SDL_GetWindowSurface(_window)) _software->Resize(surface->w, surface->h);
  }
  Renderer* renderer = ActiveRenderer();
  if (!renderer) return;
  float dpi = kDefaultDpi;
  const int display = SDL_GetWindowDisplayIndex(_window);
  float diagonal = 0.0f;
  if (display >= 0 && SDL_GetDisplayDPI(display, &diagonal, nullptr, nullptr) == 0 && diagonal > 0.0f) {
    dpi = diagonal;
  }
  scene.Platform().SetScreen(renderer->OutputWidth(), renderer->OutputHeight(), dpi);
  SDL_DisplayMode desktop{};
  if (display >= 0 && SDL_GetDesktopDisplayMode(display, &desktop) == 0) {
    scene.Platform().SetLargestScreen(desktop.w, desktop.h);
  }
}

Vector2 SdlBackend::WindowPointToScreen(float x, float y) const {
  // Window coordinates are points; on a high-density screen a point is
  // several pixels.
  int windowWidth = 1, windowHeight = 1;
  SDL_GetWindowSize(_window, &windowWidth, &windowHeight);
  const Renderer* renderer = ActiveRenderer();
  const float width = static_cast<float>(renderer->OutputWidth());
  const float height = static_cast<float>(renderer->OutputHeight());
  const float scaleX = windowWidth > 0 ? width / static_cast<float>(windowWidth) : 1.0f;
  const float scaleY = windowHeight > 0 ? height / static_cast<float>(windowHeight) : 1.0f;
  return {x * scaleX, height - y * scaleY};
}

bool SdlBackend::Fullscreen() const {
  return _window && (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void SdlBackend::SetFullscreen(bool fullscreen) {
  if (!_window || fullscreen == Fullscreen()) return;
  if (fullscreen) SDL_GetWindowSize(_window, &_windowedWidth, &_windowedHeight);
  if (SDL_SetWindowFullscreen(_window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    Log::Warning(std::string("Cannot switch the full screen: ") + SDL_GetError());
    return;
  }
  // Without a window manager to restore it, the window would keep the
  // screen's size.
  if (!fullscreen) SDL_SetWindowSize(_window, _windowedWidth, _windowedHeight);
}

void SdlBackend::ForgetShownFrame() {
  if (Renderer* renderer = ActiveRenderer()) renderer->ForgetShownFrame();
}

void SdlBackend::SetPaused(Scene& scene, bool paused) {
  if (scene.Paused() != paused) scene.SetPaused(paused);
}

void SdlBackend::Handle(Scene& scene, const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      _closeRequested = true;
      break;

    case SDL_APP_WILLENTERBACKGROUND:
      _inBackground = true;
      if (scene.HasFocus()) scene.SetFocus(false);
      SetPaused(scene, true);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      _inBackground = false;
      SetPaused(scene, _minimised);
      if (!scene.HasFocus()) scene.SetFocus(true);
      break;
    case SDL_APP_LOWMEMORY:
      Log::Warning("The system is low on memory");
      break;

    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          _closeRequested = true;
          break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
          UpdateScreen(scene);
          ForgetShownFrame();
          break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
          ForgetShownFrame();
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          if (!scene.HasFocus()) scene.SetFocus(true);
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          if (scene.HasFocus()) scene.SetFocus(false);
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
          _minimised = true;
          SetPaused(scene, true);
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
          _minimised = false;
          SetPaused(scene, _inBackground);
          break;
        default:
          break;
      }
      break;

    case SDL_KEYDOWN: {
      const SDL_Scancode key = event.key.keysym.scancode;
      // Held down, it keeps erasing, as it does everywhere else.
      if (key == SDL_SCANCODE_BACKSPACE && SDL_IsTextInputActive()) {
        _input.Erase();
        break;
      }
      if (event.key.repeat) break;
      if (key == SDL_SCANCODE_ESCAPE || key == SDL_SCANCODE_AC_BACK) {
        _input.Back();
      } else if (key == SDL_SCANCODE_F11 ||
                 ((key == SDL_SCANCODE_RETURN || key == SDL_SCANCODE_KP_ENTER) && (event.key.keysym.mod & KMOD_ALT))) {
        SetFullscreen(!Fullscreen());
      }
      break;
    }

    // A touch screen makes SDL send mouse events for each finger as well,
    // and a mouse can be made to send touches: those copies are dropped, so
    // nothing is seen twice.
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) break;
      _input.MouseMove(WindowPointToScreen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
      _input.MouseButton(event.type == SDL_MOUSEBUTTONDOWN,
                         WindowPointToScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
      break;

    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
      // Finger positions come as fractions of the window, top down.
      const Renderer* renderer = ActiveRenderer();
      const float width = static_cast<float>(renderer ? renderer->OutputWidth() : 0);
      const float height = static_cast<float>(renderer ? renderer->OutputHeight() : 0);
      const Vector2 at{event.tfinger.x * width, (1.0f - event.tfinger.y) * height};
      const std::int64_t finger = event.tfinger.fingerId;
      if (event.type == SDL_FINGERDOWN) _input.TouchDown(finger, at);
      if (event.type == SDL_FINGERMOTION) _input.TouchMove(finger, at);
      if (event.type == SDL_FINGERUP) _input.TouchUp(finger, at);
      break;
    }

    case SDL_TEXTINPUT:
      if (SDL_IsTextInputActive()) _input.Text(event.text.text);
      break;

    case SDL_RENDER_TARGETS_RESET:
      ForgetShownFrame();
      break;
    case SDL_RENDER_DEVICE_RESET:
      Log::Error("The graphics device was reset; pictures drawn before may be lost");
      ForgetShownFrame();
      break;

    default:
      break;
  }
}

bool SdlBackend::BeginFrame(Scene& scene) {
  if (!_window) return false;
  const std::uint64_t now = SDL_GetPerformanceCounter();
  const double elapsed = static_cast<double>(now - _frameStart) / static_cast<double>(SDL_GetPerformanceFrequency());
  _frameSeconds = std::clamp(elapsed, 0.0, kMaxFrameSeconds);
  _frameStart = now;

  // One pump, then the queue drained without pumping again: on phones the
  // pump is where SDL blocks while the game is in the background, and the
  // events that say so must be handled before that.
  SDL_PumpEvents();
  SDL_Event event;
  while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) Handle(scene, event);
  if (_closeRequested) return false;

  _input.Apply(scene.Input());
  if (_renderer) _renderer->BeginFrame();
  if (_software) _software->BeginFrame();
  return true;
}

void SdlBackend::EndFrame(Scene& scene) {
  Renderer* renderer = ActiveRenderer();
  // A window nobody sees shows nothing; it is shown in full when it comes back.
  if (_minimised || _inBackground) {
    if (renderer) renderer->ForgetShownFrame();
  } else if (renderer && renderer->FrameChanged() && ShowFrame()) {
    renderer->MarkFrameShown();
    if (_framesShown++ == 0) {
      char line[64];
      std::snprintf(line, sizeof line, "First frame shown %.3f s after the scene began", scene.Time().WallClock());
      Log::Info(line);
    }
  }
  WaitForNextFrame(scene.Platform().TargetFrameRate());
}

bool SdlBackend::ShowFrame() {
  if (_renderer) {
    if (_keepLastFrame) _lastFrame = _renderer->ReadPixels();
    _renderer->Present();
    return true;
  }
  return _software && ShowSoftwareFrame();
}

bool SdlBackend::ShowSoftwareFrame() {
  SDL_Surface* surface = SDL_GetWindowSurface(_window);
  if (!surface) return false;
  // A resize not yet taken in: the frame waits for the next one.
  if (surface->w != _software->OutputWidth() || surface->h != _software->OutputHeight()) return false;
  if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
  // The frame goes straight into the window's pixels where they are laid out
  // as it is (four bytes, red and blue either way round); any other layout
  // is converted from the frame as drawn.
  const Uint32 format = surface->format->format;
  const bool bgra = format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_XRGB8888;
  const bool rgba = format == SDL_PIXELFORMAT_ABGR8888 || format == SDL_PIXELFORMAT_XBGR8888;
  if (bgra || rgba) {
    const SoftwareRenderer::Target target{surface->pixels, surface->pitch,
                                          bgra ? SoftwareRenderer::ChannelOrder::Bgra : SoftwareRenderer::ChannelOrder::Rgba};
    // The window holds the frame shown last: where only some things moved,
    // only around them is drawn again and sent.
    if (_software->ChangedAreas(_changedAreas)) {
      _software->FinishAreasInto(target, _changedAreas);
      if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
      constexpr int kRectsAtOnce = 16;
      SDL_Rect rects[kRectsAtOnce];
      int count = 0;
      for (std::size_t i = 0; i < _changedAreas.size(); ++i) {
        const FrameRecord::Area& area = _changedAreas[i];
        rects[count++] = {area.x0, area.y0, area.x1 - area.x0, area.y1 - area.y0};
        if (count == kRectsAtOnce || i + 1 == _changedAreas.size()) {
          SDL_UpdateWindowSurfaceRects(_window, rects, count);
          count = 0;
        }
      }
      return true;
    }
    _software->FinishInto(target);
  } else {
    _software->Finish();
    SDL_ConvertPixels(_software->OutputWidth(), _software->OutputHeight(), SDL_PIXELFORMAT_RGBA32,
                      _software->DrawnPixels(), _software->OutputWidth() * 4, format, surface->pixels,
                      surface->pitch);
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  SDL_UpdateWindowSurface(_window);
  return true;
}

void SdlBackend::WaitForNextFrame(int targetFrameRate) {
  if (targetFrameRate <= 0) return;
  const std::uint64_t frequency = SDL_GetPerformanceFrequency();
  const std::uint64_t period = frequency / static_cast<std::uint64_t>(targetFrameRate);
  std::uint64_t now = SDL_GetPerformanceCounter();
  _nextFrameDue += period;
  // Far behind (a slow frame, a pause): start the rhythm again from now
  // rather than rushing frames to catch up.
  if (_nextFrameDue + period < now) _nextFrameDue = now;
  // Sleeping, never spinning: the system's timers wake the thread within a
  // fraction of a millisecond, which a frame of 16 ms does not notice.
  while (now < _nextFrameDue) {
    const double left = static_cast<double>(_nextFrameDue - now) / static_cast<double>(frequency);
    std::this_thread::sleep_for(std::chrono::duration<double>(left));
    now = SDL_GetPerformanceCounter();
  }
}

bool SdlBackend::SaveScreenshot(const std::filesystem::path& file) {
  // The software renderer keeps the last frame it drew.
  Image frame = _software ? _software->ReadPixels() : _lastFrame;
  if (frame.Empty() && _renderer) frame = _renderer->ReadPixels();
  if (frame.Empty()) {
    Log::Error("No frame was drawn to save as " + file.string());
    return false;
  }
  return SavePng(frame, file);
}

}  // namespace engine::sdl
