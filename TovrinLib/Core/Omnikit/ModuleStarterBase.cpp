/*
 * Switches off the splash flag and empties both screen templates, so neither template stays set on
 * the entry point.
 */
#include "TovrinLib/Core/Omnikit/ModuleStarterBase.h"

#include "TovrinLib/Core/Application/EntryPointBase.h"

namespace tovrin {

void ModuleStarterBase::PrepareApp(EntryPointBase& entryPointBase) {
  entryPointBase.ShowSplashScreen = false;
  entryPointBase.LoadingSplashScreenPrefab = engine::Template();
  entryPointBase.SplashScreenPrefab = engine::Template();
}

}  // namespace tovrin
