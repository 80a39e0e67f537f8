#pragma once

#include "engine/Template.h"

namespace tovrin {
class EntryPointBase;
}

namespace hickory {

// The templates of the application frame. Each draws its pictures once per
// renderer and shares them between its instances; those Configure gives the
// application draw the clock of the splash and the loading screen once for both.
struct FrameTemplates {
  static constexpr const char* kSplashScreen = "SplashScreen";
  static constexpr const char* kLoadingScreen = "LoadingScreen";
  static constexpr const char* kChildLockBanner = "ChildLockBanner";

  // Panel depths: the splash above the loading screen, both above every page.
  static constexpr int kSplashDepth = 1000;
  static constexpr int kLoadingDepth = 900;

  // The game's name on a pale sky with a clock; it fades out over the first page.
  static engine::Template SplashScreen();
  // A pale blue veil with a small clock and "Loading…"; saved inactive.
  static engine::Template LoadingScreen();
  // The balloon that counts down beside a held child-locked button.
  static engine::Template ChildLockBanner();

  // Gives the application these three templates.
  static void Configure(tovrin::EntryPointBase& application);
};

}  // namespace hickory
