#pragma once

#include <string>
#include <vector>

#include "TovrinLib/Toolkit/Pages/Buttons/UIButtonLockable.h"
#include "TovrinLib/Toolkit/Pages/PageBase.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "toolkit/SpriteWidget.h"

namespace hickory {

// The start page: on to game selection and more games, the music switch,
// and the buttons for grown-ups (rating, outside links) behind the child lock.
class MenuPage : public tovrin::PageBase {
 public:
  static constexpr const char* MenuClickSound = "SoundsEffects/Act.Menus menu button click";
  static constexpr const char* MusicOnSprite = "Music_On";
  static constexpr const char* MusicOffSprite = "Music_Off";

  std::vector<engine::Ref<tovrin::UIButtonLockable>> RateUsButtons;
  engine::Ref<engine::SceneObject> MoreGamesButton;
  engine::Ref<toolkit::SpriteWidget> MusicButton;
  std::vector<engine::Ref<engine::SceneObject>> ExternalLinks;

  void OnNavigatedTo(const std::any& arg) override;

  std::string TypeName() const override { return "MenuPage"; }

 protected:
  void OnStart() override;

 private:
  void OnMusicClick();
  void UpdateMusic();
};

}  // namespace hickory
