#pragma once

#include <cstdint>
#include <string>

#include "TovrinLib/Core/MoreGames/AppBuildData.h"
#include "engine/Component.h"
#include "engine/Template.h"

namespace tovrin {

// The more-games panel: the maker's related and other apps of the catalog,
// each an item that opens the app's store page, and an item for the
// maker's bundle product.
class UIMoreGamesBase : public engine::Component {
 public:
  std::string RelatedApplications = "Related applications";
  std::string OtherApplications = "Other applications";
  std::string OmnikitBlock = "Tovrin Playschool";
  // The bundle product's short name in the catalog.
  std::string OmnikitApp = "omnikit";
  engine::Template HeaderPrefab;
  engine::Template ItemPrefab;

  virtual void AddItem(std::int32_t itemIndex, const AppBuildData& app, bool isLast) = 0;
  virtual void AddHeader(const std::string& text, std::int32_t itemIndex) = 0;
  virtual void AddEmptySpace() = 0;
  virtual void Init(bool showOmnikit) = 0;
  void Init() { Init(false); }

  std::string TypeName() const override { return "UIMoreGamesBase"; }
};

}  // namespace tovrin
