#pragma once

#include <string>

#include "TovrinLib/Core/Pages/NavigationControl.h"

namespace tovrin {

// What every page of the game derives from: a NavigationControl that clips
// itself to the screen (as it is now: a window may be resized, a phone
// turned), has its widgets rebuilt once it is fully shown, and
// lets the device back key move the way the page's own back button does.
class PageBase : public NavigationControl {
 public:
  void OnNavigatedToCompleted() override;

  IPageBaseLink& GetLink() { return *this; }

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  void GoBackByKey() override;

 private:
  void ClipToScreen();
};

}  // namespace tovrin
