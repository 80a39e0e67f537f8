#pragma once

#include <cstdint>
#include <string>

namespace tovrin {

class NavigationControl;

// The exit promotion: back on the first page may offer, in a picture pop-up,
// one of the maker's apps that is not installed and was not answered
// before; every answer ends the game. Where nothing is offered (switched
// off, nothing to offer, the picture or this build unknown), back goes on
// and quits, so that the back key is never left dead.
class PromotionsHelper {
 public:
  static constexpr const char* PromosImagesPath = "Promotion/";
  static constexpr std::int32_t kMarginPercent = 5;
  static constexpr std::int32_t kButtonCount = 3;

  void PreparePromotion(NavigationControl& pageBase);
  // False, with nothing shown, when the promotion has no picture or no page
  // to show on.
  bool ShowPromotion(NavigationControl& pageBase, const std::string& promo, const std::string& fullBuildName,
                     const std::string& liteBuildName);
};

}  // namespace tovrin
