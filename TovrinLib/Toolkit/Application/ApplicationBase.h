#pragma once

#include "TovrinLib/Core/Application/EntryPointBase.h"
#include "TovrinLib/Core/Pages/NavigationControl.h"
#include "engine/Ref.h"

namespace tovrin {

// The entry point bound to the widget toolkit: it knows the start page and
// which button and navigation classes the game uses.
class ApplicationBase : public EntryPointBase {
 public:
  // The page shown first, and the bottom of the page stack.
  engine::Ref<NavigationControl> StartPage;

  void SetStartPage(engine::SceneObject& startPageObject);
  void InitNavigationController() override;
};

}  // namespace tovrin
