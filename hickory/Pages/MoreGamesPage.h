#pragma once

#include <string>

#include "TovrinLib/Toolkit/MoreGames/UIMoreGames.h"
#include "TovrinLib/Toolkit/Pages/PageBase.h"
#include "engine/Ref.h"

namespace hickory {

// The page under the maker's more-games panel: the panel is made from the
// application's template at the page's first frame, shown once the page is,
// and put away when it is left. The back key leaves through the loading
// screen, as the page's own back button does.
class MoreGamesPage : public tovrin::PageBase {
 public:
  void OnNavigatedToCompleted() override;
  void OnNavigatedFrom() override;

  tovrin::UIMoreGames* Panel() const { return _uiMoreGames.Get(); }

  std::string TypeName() const override { return "MoreGamesPage"; }

 protected:
  void OnStart() override;
  void GoBackByKey() override;

 private:
  engine::Ref<tovrin::UIMoreGames> _uiMoreGames;
};

}  // namespace hickory
