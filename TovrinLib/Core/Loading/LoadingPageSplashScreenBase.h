#pragma once

#include "engine/Component.h"

namespace tovrin {

// The screen that covers a page change through the loading page.
class LoadingPageSplashScreenBase : public engine::Component {
 public:
  // Called once, right after the application has created the screen.
  virtual void Init() = 0;
};

}  // namespace tovrin
