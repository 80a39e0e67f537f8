#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "TovrinLib/Core/Loading/LoadingPageSplashScreenBase.h"

namespace tovrin {

// Tells the navigation controller, once per showing, that the loading screen
// has really been drawn, so the heavy part of a page change happens behind it.
class LoadingPageSplashScreen : public LoadingPageSplashScreenBase {
 public:
  // Set for each loading-page change; it stays set after it has run.
  std::function<void()> OnRenderFirstly;

  void Init() override {}

  // Starts a new showing: the callback runs again after the next drawn frame.
  // The controller calls it on every showing, since a screen that is already
  // active gets no enable step to reset the counters.
  void ResetCounters();

 protected:
  void OnEnable() override;
  void OnUpdate() override;
  void OnRendered() override;

 private:
  static constexpr std::int32_t kDone = -1;

  std::int32_t _renderCount = 0;
  std::int32_t _updateCount = 0;
};

}  // namespace tovrin
