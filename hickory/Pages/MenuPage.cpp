/*
 * Wires the menu's buttons once at start and keeps the music switch in step with the stored
 * option. The option is the single source of truth: a click flips it, and UpdateMusic then derives
 * both the sprite and the playback from it. Arriving at the page runs the same update, which picks
 * up a change made elsewhere.
 */
#include "hickory/Pages/MenuPage.h"

#include "TovrinLib/Core/Application/EntryPointBase.h"
#include "TovrinLib/Core/NativePlugins/NativePluginFactory.h"
#include "hickory/Application.h"
#include "hickory/MediaPlayer.h"
#include "hickory/OptionsProvider.h"
#include "toolkit/TouchListener.h"

namespace hickory {

void MenuPage::OnStart() {
  MediaPlayer* media = Application::AppMediaPlayer;
  if (media) media->LoadSound(MenuClickSound);

  // Without a current application the links are hidden, just as when the setting is off.
  const bool showLinks = tovrin::EntryPointBase::Current && tovrin::EntryPointBase::Current->ShowExternalLinks;
  for (const auto& link : ExternalLinks) {
    if (link) link->SetActive(showLinks);
  }

  for (const auto& button : RateUsButtons) {
    if (!button) continue;
    toolkit::TouchListener::Get(button->Object()).Press.Add([](engine::SceneObject&, bool down) {
      // Press reports both touch and release; testing `down` gives one sound per touch.
      if (down && Application::AppMediaPlayer) Application::AppMediaPlayer->PlaySound(MenuClickSound);
    });
    // Click comes only once the grown-up's hold has opened the lock.
    button->Click.Add([](tovrin::UIButtonSimpleBase&) { tovrin::NativePluginFactory().GetNativePlugin().RateThisApp(); });
  }

  if (MusicButton) {
    toolkit::TouchListener::Get(MusicButton->Object()).Click.Add([this](engine::SceneObject&) { OnMusicClick(); });
  } else {
    engine::Log::Error(Describe() + ": no MusicButton is set");
  }
}

void MenuPage::OnNavigatedTo(const std::any& arg) {
  PageBase::OnNavigatedTo(arg);
  UpdateMusic();
}

void MenuPage::OnMusicClick() {
  OptionsProvider* options = Application::AppOptions;
  if (!options) return;
  options->SetPlayBackgroundSound(!options->PlayBackgroundSound());
  UpdateMusic();
}

void MenuPage::UpdateMusic() {
  OptionsProvider* options = Application::AppOptions;
  MediaPlayer* media = Application::AppMediaPlayer;
  if (!options) return;
  const bool on = options->PlayBackgroundSound();
  // The sprite follows the option even when there is no media player to obey it.
  if (MusicButton) MusicButton->SetSpriteName(on ? MusicOnSprite : MusicOffSprite);
  if (!media) return;
  if (on) {
    media->PlayBackgroundMusic();
    media->MakeBackgroundMusicLoud();
  } else {
    media->StopBackgroundMusic();
  }
}

}  // namespace hickory
