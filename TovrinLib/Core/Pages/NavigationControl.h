#pragma once

#include <any>

#include "TovrinLib/Core/Pages/IPageBaseLink.h"
#include "engine/Component.h"

namespace tovrin {

// Base of every page: the lifecycle calls that navigation makes on it.
// Navigation arguments are untyped; each page interprets its own.
class NavigationControl : public engine::Component, public IPageBaseLink {
 public:
  virtual void OnOnPageLoaded() {}
  virtual void OnNavigatedTo(const std::any& arg) {}
  virtual void OnNavigatedToCompleted() {}
  virtual void OnNavigatedFrom() {}
  virtual void OnNavigatedFromCompleted() {}
};

}  // namespace tovrin
