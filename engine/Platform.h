#pragma once

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"
#include "engine/NativeBridge.h"
#include "engine/Rect.h"

namespace engine {

// The device as the game sees it: screen, quality, frame rate, quitting,
// outside links, language, where data lives, and the phone's own side.
// Backends fill in the facts and hook the actions; the defaults are what a
// headless run needs.
class Platform {
 public:
  static constexpr int kQualityLevels = 6;  // 0 (fastest) .. 5 (best)

  virtual ~Platform() = default;

  int ScreenWidth() const { return _screenWidth; }
  int ScreenHeight() const { return _screenHeight; }
  // The part of the screen free of notches and rounded corners, in pixels.
  Rect SafeArea() const { return _safeArea; }
  float Dpi() const { return _dpi; }
  // Raises ScreenChanged when the size differs from before.
  void SetScreen(int width, int height, float dpi = 96.0f);
  // The screen changed size (a window was resized, a phone turned): the
  // scene lays itself out again.
  Event<> ScreenChanged{"ScreenChanged"};
  void SetSafeArea(Rect area) { _safeArea = area; }
  // The largest the screen may become: the display a window lies on (it can
  // be maximised or made full screen), the screen itself on a phone or
  // headless. Pictures are prepared for it, not for the window's first size.
  int LargestScreenWidth() const { return std::max(_screenWidth, _largestWidth); }
  int LargestScreenHeight() const { return std::max(_screenHeight, _largestHeight); }
  void SetLargestScreen(int width, int height) {
    _largestWidth = width;
    _largestHeight = height;
  }

  int QualityLevel() const { return _qualityLevel; }
  void SetQualityLevel(int level);
  void DecreaseQualityLevel() { SetQualityLevel(_qualityLevel - 1); }

  int TargetFrameRate() const { return _targetFrameRate; }
  void SetTargetFrameRate(int fps) { _targetFrameRate = fps; }

  void Quit() { _quitRequested = true; }
  bool QuitRequested() const { return _quitRequested; }

  // Opens a web or store address outside the game. Anything else is refused
  // with an error line. Every accepted address is recorded.
  bool OpenUrl(std::string_view url);
  const std::vector<std::string>& OpenedUrls() const { return _openedUrls; }
  void SetUrlOpener(std::function<bool(const std::string&)> opener) { _urlOpener = std::move(opener); }

  const std::string& SystemLanguage() const { return _systemLanguage; }
  void SetSystemLanguage(std::string language) { _systemLanguage = std::move(language); }

  const std::filesystem::path& PersistentDataPath() const { return _dataPath; }
  void SetPersistentDataPath(std::filesystem::path path) { _dataPath = std::move(path); }

  NativeBridge& Native() { return _native; }

  // A text field wants typing: the backend delivers typed text, and phones
  // raise their on-screen keyboard (without its own copy of the text when
  // `hideInputLine`). Stopped again when no field wants it.
  void StartTextInput(bool hideInputLine);
  void StopTextInput();
  bool TextInputActive() const { return _textInputActive; }
  bool TextInputHidesLine() const { return _textInputHidesLine; }
  // The backend's side of it, called with each change.
  void SetTextInputHandler(std::function<void(bool active, bool hideInputLine)> handler) {
    _textInputHandler = std::move(handler);
  }

 private:
  int _screenWidth = 1280;
  int _screenHeight = 720;
  int _largestWidth = 0;
  int _largestHeight = 0;
  Rect _safeArea{0, 0, 1280, 720};
  float _dpi = 96.0f;
  int _qualityLevel = kQualityLevels - 1;
  int _targetFrameRate = 60;
  bool _quitRequested = false;
  std::vector<std::string> _openedUrls;
  std::function<bool(const std::string&)> _urlOpener;
  std::string _systemLanguage = "English";
  std::filesystem::path _dataPath;
  NativeBridge _native;
  bool _textInputActive = false;
  bool _textInputHidesLine = false;
  std::function<void(bool, bool)> _textInputHandler;
};

}  // namespace engine
