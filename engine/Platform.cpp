/*
 * Carries out the device requests that need more than storing a value: levels are clamped,
 * addresses are checked, and the backend's hooks, where set, are called.
 */
#include "engine/Platform.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Url.h"

namespace engine {

void Platform::SetScreen(int width, int height, float dpi) {
  const bool changed = width != _screenWidth || height != _screenHeight;
  _screenWidth = width;
  _screenHeight = height;
  _dpi = dpi;
  // Back to the whole screen even when the size is unchanged, so SetSafeArea has to follow
  // SetScreen.
  _safeArea = Rect(0, 0, static_cast<float>(width), static_cast<float>(height));
  if (changed) ScreenChanged.Raise();
}

void Platform::SetQualityLevel(int level) {
  _qualityLevel = std::clamp(level, 0, kQualityLevels - 1);
}

bool Platform::OpenUrl(std::string_view url) {
  if (!Url::IsAllowed(url)) {
    Log::Error("OpenUrl: refused address \"" + std::string(url) + "\"");
    return false;
  }
  _openedUrls.emplace_back(url);
  if (_urlOpener) return _urlOpener(_openedUrls.back());
  return true;
}

void Platform::StartTextInput(bool hideInputLine) {
  // A repeated request is silent, but a different hideInputLine during typing reaches the handler
  // again.
  if (_textInputActive && _textInputHidesLine == hideInputLine) return;
  _textInputActive = true;
  _textInputHidesLine = hideInputLine;
  if (_textInputHandler) _textInputHandler(true, hideInputLine);
}

void Platform::StopTextInput() {
  if (!_textInputActive) return;
  _textInputActive = false;
  if (_textInputHandler) _textInputHandler(false, _textInputHidesLine);
}

}  // namespace engine
