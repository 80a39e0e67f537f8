#include "TovrinLib/Core/Loading/LoadingPageSplashScreen.h"

namespace tovrin {

void LoadingPageSplashScreen::ResetCounters() {
  _renderCount = 0;
  _updateCount = 0;
}

void LoadingPageSplashScreen::OnEnable() { ResetCounters(); }

void LoadingPageSplashScreen::OnRendered() {
  if (_renderCount != kDone) ++_renderCount;
}

void LoadingPageSplashScreen::OnUpdate() {
  if (_updateCount == kDone) return;
  ++_updateCount;
  if (_renderCount < 1) return;

  // Done before the call, so a callback that shows the screen again (a new
  // change started from it) keeps its fresh counters.
  _renderCount = kDone;
  _updateCount = kDone;
  if (OnRenderFirstly) {
    const std::function<void()> callback = OnRenderFirstly;
    callback();
  }
}

}  // namespace tovrin
