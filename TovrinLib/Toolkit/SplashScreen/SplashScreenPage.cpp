/*
 * Passes the fade's values to the panel's opacity, puts the loading caption in place and gives
 * back the background picture at the end.
 */
#include "TovrinLib/Toolkit/SplashScreen/SplashScreenPage.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Scene.h"

namespace tovrin {

void SplashScreenPage::OnCreate() {
  _panel = Object().GetComponent<toolkit::Panel>();
  if (!_panel) {
    engine::Log::Error(Describe() + ": the splash has no panel on its object; it cannot fade");
    return;
  }
  AnimationTick.Add([this](float value) {
    if (toolkit::Panel* panel = _panel.Get()) panel->SetAlpha(value);
  });
}

void SplashScreenPage::OnStart() {
  toolkit::TextureWidget* caption = LoadingTexture.Get();
  // Without a caption texture the widget keeps the one it has.
  if (LoadingTextValue && caption) caption->SetMainTexture(LoadingTextValue);
}

void SplashScreenPage::FinalizeSpalsh() {
  if (toolkit::TextureWidget* background = Background.Get()) {
    // This pointer keeps the picture alive while the widget lets go of it, so that it can still be
    // handed to Unload; the widget is emptied first so that it doesn't hold an unloaded texture.
    const std::shared_ptr<engine::Texture> picture = background->MainTexture();
    background->SetMainTexture(nullptr);
    if (auto* resources = Scene().Service<engine::Resources>(); resources && picture) resources->Unload(picture);
  }
  SplashScreenPageBase::FinalizeSpalsh();
}

}  // namespace tovrin
