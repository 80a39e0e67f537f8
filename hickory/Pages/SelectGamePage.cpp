/*
 * On each arrival shows or hides the pantry buttons by the stored option and, if background sound
 * is on, starts the music at its loud level; without options it does neither.
 */
#include "hickory/Pages/SelectGamePage.h"

#include "hickory/Application.h"
#include "hickory/MediaPlayer.h"
#include "hickory/OptionsProvider.h"

namespace hickory {

void SelectGamePage::OnNavigatedTo(const std::any& arg) {
  PageBase::OnNavigatedTo(arg);
  OptionsProvider* options = Application::AppOptions;
  if (!options) return;

  const bool showPantry = options->ShowPantryButton();
  for (const auto& button : PantryButtons) {
    if (button) button->SetActive(showPantry);
  }
  if (options->PlayBackgroundSound() && Application::AppMediaPlayer) {
    Application::AppMediaPlayer->PlayBackgroundMusic();
    Application::AppMediaPlayer->MakeBackgroundMusicLoud();
  }
}

}  // namespace hickory
