#pragma once

#include <string>

#include "TovrinLib/Toolkit/Pages/PageBase.h"

namespace hickory {

// The page under the maker's more-games panel. Until the panel exists it is
// a plain page with a back button; the back key leaves it through the
// loading screen, as the panel's own back does.
class MoreGamesPage : public tovrin::PageBase {
 public:
  std::string TypeName() const override { return "MoreGamesPage"; }

 protected:
  void GoBackByKey() override;
};

}  // namespace hickory
