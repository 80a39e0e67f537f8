#pragma once

#include <string>

#include "TovrinLib/Core/SplashScreen/SplashScreenPageBase.h"
#include "engine/Ref.h"
#include "toolkit/Panel.h"
#include "toolkit/TextureWidget.h"

namespace tovrin {

// The splash drawn with the widget toolkit: a picture and a caption on a
// panel of its own, whose opacity follows the fade so that the first page
// shows through.
class SplashScreenPage : public SplashScreenPageBase {
 public:
  engine::Ref<toolkit::TextureWidget> Background;
  engine::Ref<toolkit::TextureWidget> LoadingTexture;

  // Lets go of the splash picture before the splash goes.
  void FinalizeSpalsh() override;

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  engine::Ref<toolkit::Panel> _panel;
};

}  // namespace tovrin
